#pragma once
// Turns its object to face the soldier about the up axis every frame while a soldier is on the
// stage, also while the stage is paused. An object level with the soldier along the lane
// faces along the lane.
#include "engine/behaviour.h"

namespace game {

class ShotSpawn_Autoaim_Behaviour : public engine::ComponentOf<ShotSpawn_Autoaim_Behaviour, engine::Behaviour> {
 public:
  float z_off = 0.0f;  // own z - soldier z
  float x_off = 0.0f;  // soldier x - own x
  float alpha = 0.0f;  // aiming angle, degrees
  float RadToDeg = 57.2958f;

  void on_update() override;
  void Autoaiming();
};

}  // namespace game
