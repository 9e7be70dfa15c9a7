/*
 * Turns held objects and assets into readable text for the state dump. The visitor gets a local
 * string, so whatever it does to that string leaves the static itself unchanged.
 */
#include "game/common/static_fields.h"

#include "engine/world.h"

namespace game {

void static_field(engine::FieldVisitor& fields, std::string_view name, engine::ObjectId object) {
  const engine::World* world = engine::World::current();
  const engine::SceneObject* found = world ? world->resolve(object) : nullptr;
  std::string shown = found ? found->name() : std::string();
  fields.field(name, shown);
}

void static_field(engine::FieldVisitor& fields, std::string_view name, engine::Asset& asset) {
  std::string shown = asset.path;
  fields.field(name, shown);
}

}  // namespace game
