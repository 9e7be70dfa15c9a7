/*
 * Moves and turns the grenade's mesh in local space, so the flight of its parent is left
 * untouched.
 */
#include "game/player/Grenade_Mesh_Movement.h"

#include <glm/vec3.hpp>

#include "engine/scene_object.h"

namespace game {

namespace {

constexpr float kRisingSeconds = 0.65f;
constexpr float kRiseFactor = 0.5f;
constexpr float kFallDivisor = 1.8f;
constexpr glm::vec3 kTumblePerFrame{10.0f, 30.0f, 20.0f};  // degrees

void raise(engine::SceneObject& body, float by) {
  glm::vec3 position = body.local_position();
  position.y += by;
  body.set_local_position(position);
}

}  // namespace

void Grenade_Mesh_Movement::on_update() {
  _grenadeMeshMotion();
  _grenadeMeshRotation();
}

// The step itself follows _timer: 0.2 s into the rise it is 0.1 per frame, at 0.6 s it is 0.3. In
// the fall _timer runs below zero, so at -0.36 the step is -0.2.
void Grenade_Mesh_Movement::_grenadeMeshMotion() {
  if (_goingUp) {
    _timer += delta_time();
    raise(object(), _timer * kRiseFactor);
    if (_timer < kRisingSeconds) return;
    // Restarting from zero makes the fall begin gently. The turning frame goes on below and takes
    // its first step down as well.
    _timer = 0.0f;
    _goingUp = false;
  }
  _timer -= delta_time();
  raise(object(), _timer / kFallDivisor);
}

void Grenade_Mesh_Movement::_grenadeMeshRotation() {
  object().set_local_euler(object().local_euler() + kTumblePerFrame);
}

}  // namespace game
