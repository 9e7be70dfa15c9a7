#include "game/player/Shot.h"

#include "engine/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"

namespace game {

void Shot::on_start() {
  if (auto* body = object().get<engine::RigidBody>()) body->velocity = object().forward() * speed;
  world().remove(object(), 6.0f);
}

void Shot::reflect(engine::FieldVisitor& fields) {
  fields.field("speed", speed);
  fields.field("Power", Power);
}

}  // namespace game
