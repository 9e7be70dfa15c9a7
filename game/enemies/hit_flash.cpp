#include "game/enemies/hit_flash.h"

#include "engine/render/mesh_renderer.h"
#include "game/common/object_handles.h"

namespace game {

void set_mesh_color(engine::SceneObject* part, const engine::Color& color) {
  if (!part) return;
  if (auto* mesh = part->get<engine::MeshRenderer>()) mesh->set_color("_Color", color);
}

engine::Routine flash_mesh(engine::ObjectId part) {
  set_mesh_color(resolved(part), kHitFlashColor);
  co_await engine::wait_seconds(kHitFlashSeconds);
  set_mesh_color(resolved(part), kHitRestColor);
}

}  // namespace game
