#pragma once
// A camera blocker, laid in front of a gate (or the boss): when the soldier runs into it the
// camera run stops, and stays stopped until the gate falls; the blocker then removes itself. A
// blocker reached once its gate has already fallen leaves the run going. Anything but the
// soldier touching it changes nothing.
#include "engine/behaviour.h"

namespace game {

class CameraBlocker_Behaviour : public engine::ComponentOf<CameraBlocker_Behaviour, engine::Behaviour> {
 public:
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
