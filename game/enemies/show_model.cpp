/*
 * A part without a renderer does not stop the walk; its children are still switched.
 */
#include "game/enemies/show_model.h"

#include "engine/render/mesh_renderer.h"

namespace game {

void show_model(engine::SceneObject& part, bool shown) {
  if (auto* mesh = part.get<engine::MeshRenderer>()) mesh->set_enabled(shown);
  for (engine::SceneObject* child : part.children()) show_model(*child, shown);
}

}  // namespace game
