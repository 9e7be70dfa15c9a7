#pragma once
// The motion of the two bosses that move, added when the boss wakes and removed when it dies:
// a "SuperTank" drives sideways across the lane and a "SuperPSWagen" forward and back along its
// own heading, turning every 4 s; both turn back at the lane's edges and at obstacles. The other
// kinds carry it and stand still. It keeps moving while the stage is paused.
#include "engine/behaviour.h"

namespace game {

class Boss_Movement : public engine::ComponentOf<Boss_Movement, engine::Behaviour> {
 public:
  float _counter = 0.0f;     // seconds since the armoured car last turned
  float MovingSpeed = 3.5f;  // units per second; its sign is the direction

  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;
  // A boss that stops moving stands still: the armoured car's body loses its speed.
  void on_remove() override;

  void _superTank_Movement();
  void _superPSWagen_Movement();
};

}  // namespace game
