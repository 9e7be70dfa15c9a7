#include "game/common/static_fields.h"

#include <string>

#include "engine/world.h"

namespace game {

void object_field(engine::FieldVisitor& fields, std::string_view name, engine::ObjectId object) {
  const engine::World* world = engine::World::current();
  const engine::SceneObject* found = world ? world->resolve(object) : nullptr;
  std::string shown = found ? found->name() : std::string();
  fields.field(name, shown);
}

}  // namespace game
