/*
 * Gives a shot its velocity once, leaves the flight to the physics body, and schedules the removal
 * up front.
 */
#include "game/player/Shot.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr float kLifetimeSeconds = 6.0f;

}  // namespace

void Shot::reflect(engine::FieldVisitor& fields) {
  fields.field("speed", speed);
  fields.field("Power", Power);
}

void Shot::on_start() {
  if (auto* body = object().get<engine::RigidBody>()) {
    // Read once at the start step; changing speed later does not alter the flight.
    body->velocity = object().forward() * speed;
  } else {
    engine::warn("Shot: \"" + object().name() + "\" has no RigidBody and stays where it is");
  }
  // Scheduled with or without a body, so a shot that cannot move also goes.
  world().remove(object(), kLifetimeSeconds);
}

void Shot::on_contact(engine::SceneObject& other) {
  if (!other.compare_tag("Obstacle")) return;
  instantiate_at(world(), RS_Manager::FlareLight_BulletHit, object(), world().resolve(ST_Manager::ShotsHolder));
}

}  // namespace game
