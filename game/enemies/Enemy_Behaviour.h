#pragma once
// An enemy. For now only what the stage calls: waking it (it starts shooting) and its death
// (it stops).
#include "engine/behaviour.h"

namespace game {

class Enemy_Behaviour : public engine::ComponentOf<Enemy_Behaviour, engine::Behaviour> {
 public:
  bool isShooting = false;  // awake

  void EnemyGetsActive();
  void EnemyDies();
};

}  // namespace game
