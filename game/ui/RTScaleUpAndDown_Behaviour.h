#pragma once
// Pulses its UI element's scale up and down while attached. For now it only marks the
// element; the grenade loader adds it to the ready grenade's picture and removes it again.
#include "engine/behaviour.h"
#include "engine/placeholder.h"

namespace game {

class RTScaleUpAndDown_Behaviour : public engine::ComponentOf<RTScaleUpAndDown_Behaviour, engine::Behaviour> {
 public:
  void on_start() override { HEDGEROW_PLACEHOLDER("RTScaleUpAndDown_Behaviour"); }
};

}  // namespace game
