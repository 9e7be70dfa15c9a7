#pragma once
// A woken tank's drive across the lane: along z at MovingSpeed while the stage runs, turning
// back at every stage limit or obstacle it touches.
#include "engine/behaviour.h"

namespace game {

class Tank_Horiz_Mov_Behaviour : public engine::ComponentOf<Tank_Horiz_Mov_Behaviour, engine::Behaviour> {
 public:
  float MovingSpeed = -8.0f;  // units per second along z

  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
