/*
 * Chooses the motion in each frame from the boss's name: the tank is moved by writing its
 * position, the car by setting its rigid body's velocity along its heading. Both take their
 * direction from the sign of MovingSpeed, which contacts and the car's leg timer flip.
 */
#include "game/enemies/Boss_Movement.h"

#include <glm/vec3.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene_object.h"
#include "game/common/name_holds.h"

namespace game {

namespace {

constexpr float kStartSpeed = 3.5f;
constexpr float kArmouredCarLegSeconds = 4.0f;

}  // namespace

void Boss_Movement::on_start() { MovingSpeed = kStartSpeed; }

void Boss_Movement::on_update() {
  const std::string& name = object().name();
  if (name_holds(name, "SuperTank")) _superTank_Movement();
  if (name_holds(name, "SuperPSWagen")) _superPSWagen_Movement();
}

void Boss_Movement::_superTank_Movement() {
  glm::vec3 position = object().position();
  position.z += MovingSpeed * delta_time();
  object().set_position(position);
}

void Boss_Movement::_superPSWagen_Movement() {
  if (auto* body = object().get<engine::RigidBody>()) body->velocity = object().forward() * MovingSpeed;
  _counter += delta_time();
  // A contact turn leaves this count alone: a car turned back at 3 s turns again 1 s later.
  if (_counter >= kArmouredCarLegSeconds) {
    _counter = 0.0f;
    MovingSpeed = -MovingSpeed;
  }
}

void Boss_Movement::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("StageLimits") || other.compare_tag("Obstacle")) MovingSpeed = -MovingSpeed;
}

void Boss_Movement::on_remove() {
  if (auto* body = object().get<engine::RigidBody>()) body->velocity = glm::vec3(0.0f);
}

}  // namespace game
