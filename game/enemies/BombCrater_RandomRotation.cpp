/*
 * Gives the object a random yaw once, at its start.
 */
#include "game/enemies/BombCrater_RandomRotation.h"

#include "engine/world.h"

namespace game {

void BombCrater_RandomRotation::on_start() {
  glm::vec3 angles = object().local_euler();
  // The upper end is left out, so 360, the same heading as 0, is not drawn.
  angles.y = static_cast<float>(world().random().range(0, 360));
  object().set_local_euler(angles);
}

}  // namespace game
