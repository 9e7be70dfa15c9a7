#include "game/enemies/Obstacle_Behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"

namespace game {

void Obstacle_Behaviour::ObstacleGetsActive() {
  if (auto* mesh = object().get<engine::MeshRenderer>()) mesh->set_enabled(true);
}

}  // namespace game
