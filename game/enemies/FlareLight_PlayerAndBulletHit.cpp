/*
 * One amount per frame serves as both degrees and scale: at 500 per second, a 0.02 s frame turns
 * the flash 10 degrees and adds 10 to each scale axis.
 */
#include "game/enemies/FlareLight_PlayerAndBulletHit.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/fields.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr float kLifetimeSeconds = 0.08f;

}  // namespace

void FlareLight_PlayerAndBulletHit::reflect(engine::FieldVisitor& fields) {
  fields.field("MovementSpeed", MovementSpeed);
}

void FlareLight_PlayerAndBulletHit::on_start() { world().remove(object(), kLifetimeSeconds); }

void FlareLight_PlayerAndBulletHit::on_update() {
  const float amount = MovementSpeed * delta_time();
  const glm::quat spin = glm::angleAxis(glm::radians(amount), glm::vec3(0.0f, 1.0f, 0.0f));
  // Multiplying on the right keeps the turn about the object's own axis, even when it is tilted.
  object().set_rotation(object().rotation() * spin);
  object().set_local_scale(object().local_scale() + glm::vec3(amount));
}

}  // namespace game
