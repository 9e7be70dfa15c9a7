#pragma once
// What obstacles and obstacle dressing share. They wait hidden until the front trigger reaches
// them (or show at once when it already has), stop every bullet that touches them, the
// player's and the enemies', also while hidden, with the bullet-hit sound, and go when the back
// trigger reaches them.
#include "engine/behaviour.h"

namespace game {

class LaneObstacle : public engine::Behaviour {
 public:
  void on_start() override;
  void on_contact(engine::SceneObject& other) override;

  void ObstacleGetsUnactive();
  // Shows the model; an obstacle also dresses it in the stage's look.
  virtual void ObstacleGetsActive();
};

}  // namespace game
