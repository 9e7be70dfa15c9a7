/*
 * Each frame turns the object, then moves its colour and size one step along a shared pulse.
 */
#include "game/player/GrenadePointerCircle_Behaviour.h"

#include <glm/vec3.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"
#include "game/player/grenade_pointer_pulse.h"

namespace game {

namespace {

constexpr float kTurnPerSecond = 100.0f;  // degrees

}  // namespace

void GrenadePointerCircle_Behaviour::on_start() { _this_Renderer = object().get_in_children<engine::MeshRenderer>(); }

void GrenadePointerCircle_Behaviour::on_update() {
  _rotation();
  _constantBlinking();
}

void GrenadePointerCircle_Behaviour::_rotation() {
  glm::vec3 euler = object().local_euler();
  euler.y += kTurnPerSecond * delta_time();
  object().set_local_euler(euler);
}

// Colour and scale take the same sign from pointer_pulse, so they grow and shrink together. A
// frame of 0.02 s changes each colour channel by 0.05 and the width and depth by 4.
void GrenadePointerCircle_Behaviour::_constantBlinking() {
  const float dt = delta_time();
  const float colour_step = IncreasingColorValue * dt;
  const float scale_step = IncreasingScaleValue * dt;
  pointer_pulse(GetsLighted, GetsLightedCounter, dt, [&](float sign) {
    brighten_pointer(_this_Renderer, sign * colour_step);
    const glm::vec3 scale = object().local_scale();
    // Height (y) is left out, so the circle widens without getting thicker.
    object().set_local_scale({scale.x + sign * scale_step, scale.y, scale.z + sign * scale_step});
  });
}

}  // namespace game
