/*
 * Speed is fixed once at start from the difficulty (level 2 gives 6, level 3 already meets the cap
 * of 8), then added straight to the position.
 */
#include "game/enemies/Enemy_SoldierMov_Behaviour.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "game/stage/ST_Manager.h"

namespace game {

void Enemy_SoldierMov_Behaviour::on_start() { MovingSpeed = std::min(ST_Manager::DifficultyLevel * 3.0f, 8.0f); }

void Enemy_SoldierMov_Behaviour::on_update() {
  if (!ST_Manager::StageIsRunning) return;
  glm::vec3 position = object().position();
  position.x += MovingSpeed * delta_time();
  object().set_position(position);
}

}  // namespace game
