#include "game/enemies/Enemy_Vert_Mov_Behaviour.h"

#include <algorithm>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene_object.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

bool in_fortress() { return ST_Manager::CurrentStageBuildIndex == Tarvo_GameManager::FortressStageIndex; }

}  // namespace

void Enemy_Vert_Mov_Behaviour::on_start() {
  const float speed = std::min(ST_Manager::DifficultyLevel * 3.0f, 9.0f);
  MovingSpeed = in_fortress() ? speed : -speed;
}

void Enemy_Vert_Mov_Behaviour::on_update() {
  auto* body = object().get<engine::RigidBody>();
  if (!body) return;
  body->velocity = ST_Manager::StageIsRunning ? object().forward() * MovingSpeed : glm::vec3(0.0f);
}

void Enemy_Vert_Mov_Behaviour::on_contact(engine::SceneObject& other) {
  if (in_fortress()) return;
  const std::string& name = other.name();
  if (other.compare_tag("StageLimits") || other.compare_tag("Obstacle") || name.find("Enemy") != std::string::npos ||
      name.find("Camera_Blocker") != std::string::npos) {
    MovingSpeed = -MovingSpeed;
  }
}

}  // namespace game
