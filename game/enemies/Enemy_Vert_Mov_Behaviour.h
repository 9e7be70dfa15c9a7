#pragma once
// A woken armoured vehicle's drive along its own forward axis, through its rigid body: backward
// in arcade stages, turning back at stage limits, obstacles, other enemies and camera blockers;
// forward towards the barriers in the fortress, never turning. It stands still while the stage
// does not run.
#include "engine/behaviour.h"

namespace game {

class Enemy_Vert_Mov_Behaviour : public engine::ComponentOf<Enemy_Vert_Mov_Behaviour, engine::Behaviour> {
 public:
  float MovingSpeed = 0.0f;  // units per second along the object's forward axis

  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
