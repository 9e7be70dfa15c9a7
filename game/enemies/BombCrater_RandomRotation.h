#pragma once
// Turns a bomb crater to a random whole yaw from 0 to 359 degrees when it starts, so that craters
// side by side do not look stamped; its other angles stay as laid out.
#include "engine/behaviour.h"

namespace game {

class BombCrater_RandomRotation : public engine::ComponentOf<BombCrater_RandomRotation, engine::Behaviour> {
 public:
  void on_start() override;
};

}  // namespace game
