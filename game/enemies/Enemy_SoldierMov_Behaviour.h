#pragma once
// A fortress soldier's walk towards the barriers (+x) while the stage runs; it ends when the
// soldier falls or reaches a barrier, which remove this behaviour.
#include "engine/behaviour.h"

namespace game {

class Enemy_SoldierMov_Behaviour : public engine::ComponentOf<Enemy_SoldierMov_Behaviour, engine::Behaviour> {
 public:
  float MovingSpeed = 0.0f;  // units per second along +x

  void on_start() override;
  void on_update() override;
};

}  // namespace game
