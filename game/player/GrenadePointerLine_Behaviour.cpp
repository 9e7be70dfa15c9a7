/*
 * Steps the line's colour up or down each frame, with pointer_pulse choosing the direction from
 * the object's own phase fields.
 */
#include "game/player/GrenadePointerLine_Behaviour.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"
#include "game/player/grenade_pointer_pulse.h"

namespace game {

void GrenadePointerLine_Behaviour::on_start() { _this_Renderer = object().get_in_children<engine::MeshRenderer>(); }

void GrenadePointerLine_Behaviour::on_update() { _constantBlinking(); }

void GrenadePointerLine_Behaviour::_constantBlinking() {
  // Scaled by frame time: 0.02 s gives a step of 0.05 per channel.
  const float colour_step = IncreasingColorValue * delta_time();
  pointer_pulse(GetsLighted, GetsLightedCounter, delta_time(),
                [&](float sign) { brighten_pointer(_this_Renderer, sign * colour_step); });
}

}  // namespace game
