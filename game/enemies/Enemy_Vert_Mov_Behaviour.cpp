/*
 * Start fixes the size and sign of the speed, and each update writes the rigid body's velocity
 * afresh, so a contact only has to flip the sign and the next update turns the vehicle.
 */
#include "game/enemies/Enemy_Vert_Mov_Behaviour.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene_object.h"
#include "game/common/name_holds.h"
#include "game/common/stage_managers.h"
#include "game/stage/ST_Manager.h"

namespace game {

void Enemy_Vert_Mov_Behaviour::on_start() {
  const float speed = std::min(ST_Manager::DifficultyLevel * 3.0f, 9.0f);
  MovingSpeed = is_fortress_stage() ? speed : -speed;
}

void Enemy_Vert_Mov_Behaviour::on_update() {
  auto* body = object().get<engine::RigidBody>();
  if (!body) return;
  // Zero is written rather than the write skipped, since the body would otherwise coast on at its
  // last velocity.
  body->velocity = ST_Manager::StageIsRunning ? object().forward() * MovingSpeed : glm::vec3(0.0f);
}

void Enemy_Vert_Mov_Behaviour::on_contact(engine::SceneObject& other) {
  if (is_fortress_stage()) return;
  if (other.compare_tag("StageLimits") || other.compare_tag("Obstacle") || name_holds(other.name(), "Enemy") ||
      name_holds(other.name(), "Camera_Blocker")) {
    MovingSpeed = -MovingSpeed;
  }
}

}  // namespace game
