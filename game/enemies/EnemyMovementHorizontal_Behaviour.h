#pragma once
// A lateral shuttle that an enemy template carries from the start: a tank crosses the lane at
// 8 units per second (first towards -z), an armoured car ("PSWagen") weaves at 4 towards +z,
// anything else stands. It moves in every frame, asleep or awake, also while the stage is
// paused, and turns back at every stage limit or obstacle it touches.
#include "game/enemies/lateral_shuttle.h"

namespace game {

class EnemyMovementHorizontal_Behaviour
    : public engine::ComponentOf<EnemyMovementHorizontal_Behaviour, LateralShuttle> {
 public:
  void on_start() override;
  void on_update() override;
};

}  // namespace game
