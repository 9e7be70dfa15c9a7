#include "game/enemies/Tank_Horiz_Mov_Behaviour.h"

#include "engine/scene_object.h"
#include "game/stage/ST_Manager.h"

namespace game {

void Tank_Horiz_Mov_Behaviour::on_start() { MovingSpeed = -8.0f; }

void Tank_Horiz_Mov_Behaviour::on_update() {
  if (!ST_Manager::StageIsRunning) return;
  glm::vec3 position = object().position();
  position.z += MovingSpeed * delta_time();
  object().set_position(position);
}

void Tank_Horiz_Mov_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("StageLimits") || other.compare_tag("Obstacle")) MovingSpeed = -MovingSpeed;
}

}  // namespace game
