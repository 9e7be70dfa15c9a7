#include "game/enemies/Enemy_Behaviour.h"

namespace game {

void Enemy_Behaviour::EnemyGetsActive() { isShooting = true; }

void Enemy_Behaviour::EnemyDies() { isShooting = false; }

}  // namespace game
