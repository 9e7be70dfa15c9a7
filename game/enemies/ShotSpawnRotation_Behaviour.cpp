/*
 * Start picks the swing speed from the parent's name, and each update turns the object one way
 * while a counter of seconds rises, then the other way while it falls.
 */
#include "game/enemies/ShotSpawnRotation_Behaviour.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene_object.h"
#include "game/common/name_holds.h"

namespace game {

namespace {

constexpr float kSwingSeconds = 0.1f;

void turn(engine::SceneObject& object, float degrees) {
  const glm::quat yaw = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  object.set_rotation(object.rotation() * yaw);
}

}  // namespace

void ShotSpawnRotation_Behaviour::on_start() {
  const engine::SceneObject* parent = object().parent();
  _parentName = parent ? parent->name() : std::string();
  // This replaces the constructor's speed; the parent is read only here, so a later change of
  // parent has no effect.
  RotationSpeed = name_holds(_parentName, "Gate") ? 300.0f : 40.0f;
}

void ShotSpawnRotation_Behaviour::on_update() { _shotSpawnRotation(); }

void ShotSpawnRotation_Behaviour::_shotSpawnRotation() {
  const float dt = delta_time();
  // Both halves run in the frame the swing turns, so that frame's two turns cancel.
  if (RotatesInOneDirection) {
    turn(object(), RotationSpeed * dt);
    RotationCounter += dt;
    // With 0.04 s frames the counter reaches 0.12 in the third frame, flips the direction, and the
    // half below brings it back to 0.08 at once.
    if (RotationCounter >= kSwingSeconds) RotatesInOneDirection = false;
  }
  if (!RotatesInOneDirection) {
    turn(object(), -RotationSpeed * dt);
    RotationCounter -= dt;
    if (RotationCounter <= 0.0f) RotatesInOneDirection = true;
  }
}

}  // namespace game
