#pragma once
// Laid across the lane before the boss: when the soldier reaches it the boss sequence opens. The
// music fades out, the pad goes out of play (the gun stops, the soldier stops steering and walks
// back to the middle of the lane) until the boss wakes, the boss warning shows, the camera sways,
// and "no enemies through" is saved and announced if it can still be earned. It then removes
// itself, so the prelude runs once. Anything else touching it changes nothing.
#include "engine/behaviour.h"

namespace game {

class BossPrelude_Trigger : public engine::ComponentOf<BossPrelude_Trigger, engine::Behaviour> {
 public:
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
