#pragma once
// An obstacle on the lane. For now only its waking, which shows its own mesh; the stage's
// wake-up passes call it.
#include "engine/behaviour.h"

namespace game {

class Obstacle_Behaviour : public engine::ComponentOf<Obstacle_Behaviour, engine::Behaviour> {
 public:
  void ObstacleGetsActive();
};

}  // namespace game
