/*
 * Shifts a colour by a signed step without clamping here, so equal steps up and down cancel out.
 */
#include "game/player/grenade_pointer_pulse.h"

#include "engine/render/mesh_renderer.h"

namespace game {

void brighten_pointer(engine::MeshRenderer* renderer, float step) {
  if (!renderer) return;
  const engine::Color now = renderer->get_color("_Color");
  renderer->set_color("_Color", {now.r + step, now.g + step, now.b + step, now.a + step});
}

}  // namespace game
