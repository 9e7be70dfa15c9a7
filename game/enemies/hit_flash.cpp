/*
 * Colours one part's own renderer only; its children keep theirs, and a null part is accepted.
 */
#include "game/enemies/hit_flash.h"

#include "engine/render/mesh_renderer.h"

namespace game {

void set_mesh_color(engine::SceneObject* part, const engine::Color& color) {
  if (!part) return;
  if (auto* mesh = part->get<engine::MeshRenderer>()) mesh->set_color("_Color", color);
}

}  // namespace game
