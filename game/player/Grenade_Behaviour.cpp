#include "game/player/Grenade_Behaviour.h"

#include <glm/vec3.hpp>

#include "engine/operations.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr float kFuseSeconds = 1.3f;
constexpr float kFlightSpeed = 55.0f;  // units per second, ahead (towards lower x)

}  // namespace

const engine::Operations& Grenade_Behaviour::operations() const {
  static const auto table = engine::Operations::of<Grenade_Behaviour>({
      {"GrenadeExplodes", &Grenade_Behaviour::GrenadeExplodes},
  });
  return table;
}

void Grenade_Behaviour::on_start() { invoke("GrenadeExplodes", kFuseSeconds); }

void Grenade_Behaviour::on_update() { _grenadeMovement(); }

void Grenade_Behaviour::_grenadeMovement() {
  glm::vec3 position = object().position();
  position.x -= kFlightSpeed * delta_time();
  object().set_position(position);
}

void Grenade_Behaviour::GrenadeExplodes() {
  // Two enemies (or the boss and a child) touching the grenade in one step both ask: one blast.
  if (object().pending_removal()) return;
  instantiate_at(world(), RS_Manager::GrenadeExplosion, object(), world().resolve(ST_Manager::ShotsHolder));
  instantiate_at(world(), RS_Manager::BombCrater, object());
  ST_Manager::GrenadePointer_OFF();
  // Going also cancels the fuse when the blast came early.
  world().remove(object());
}

}  // namespace game
