#include "game/enemies/Atrezzo_Behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"

namespace game {

void Atrezzo_Behaviour::AtrezzoGetsActive() {
  if (auto* mesh = object().get<engine::MeshRenderer>()) mesh->set_enabled(true);
}

}  // namespace game
