/*
 * Contacts flip the sign of the speed, which the per-frame step multiplies by frame time: 4
 * becomes -4, then 4 again.
 */
#include "game/enemies/lateral_shuttle.h"

#include "engine/scene_object.h"

namespace game {

void LateralShuttle::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("StageLimits") || other.compare_tag("Obstacle")) MovingSpeed = -MovingSpeed;
}

void LateralShuttle::shuttle() {
  glm::vec3 position = object().position();
  position.z += MovingSpeed * delta_time();
  object().set_position(position);
}

}  // namespace game
