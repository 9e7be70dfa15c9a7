#include "game/enemies/yaw_sweep.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene_object.h"

namespace game {

namespace {

// About the object's own up axis: a turn of its local rotation, which leaves its parents alone.
void turn(engine::SceneObject& object, float degrees) {
  const glm::quat yaw = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  object.set_local_euler(engine::euler_from_quat(engine::quat_from_euler(object.local_euler()) * yaw));
}

}  // namespace

void YawSweep::sweep(float swing_seconds) {
  const float dt = delta_time();
  // Both halves run in the frame the swing turns, so that frame's two turns cancel.
  if (RotatesInOneDirection) {
    turn(object(), RotationSpeed * dt);
    RotationCounter += dt;
    if (RotationCounter >= swing_seconds) RotatesInOneDirection = false;
  }
  if (!RotatesInOneDirection) {
    turn(object(), -RotationSpeed * dt);
    RotationCounter -= dt;
    if (RotationCounter <= 0.0f) RotatesInOneDirection = true;
  }
}

}  // namespace game
