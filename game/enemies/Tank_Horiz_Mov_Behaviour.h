#pragma once
// A woken tank's drive across the lane: along z at 8 units per second, first towards -z, while
// the stage runs, turning back at every stage limit or obstacle it touches.
#include "game/enemies/lateral_shuttle.h"

namespace game {

class Tank_Horiz_Mov_Behaviour : public engine::ComponentOf<Tank_Horiz_Mov_Behaviour, LateralShuttle> {
 public:
  Tank_Horiz_Mov_Behaviour() { MovingSpeed = -8.0f; }

  void on_start() override;
  void on_update() override;
};

}  // namespace game
