#pragma once
// What the two lateral movers share: a drive across the lane (along z, x and y unchanged) at
// MovingSpeed, turned back whenever the object touches a stage limit or an obstacle.
#include "engine/behaviour.h"

namespace game {

class LateralShuttle : public engine::Behaviour {
 public:
  float MovingSpeed = 0.0f;  // units per second along z

  void on_contact(engine::SceneObject& other) override;

 protected:
  // Moves the object across the lane by this frame's share of MovingSpeed.
  void shuttle();
};

}  // namespace game
