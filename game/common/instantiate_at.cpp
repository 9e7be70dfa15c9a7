/*
 * Resolves a template handle and copies that object at another object's world position and angles;
 * a handle that resolves to nothing yields nullptr.
 */
#include "game/common/instantiate_at.h"

#include "engine/world.h"

namespace game {

engine::SceneObject* instantiate_at(engine::World& world, engine::ObjectId template_id, const engine::SceneObject& at,
                                    engine::SceneObject* parent) {
  const engine::SceneObject* original = world.resolve(template_id);
  return original ? &world.instantiate(*original, parent, at.position(), at.euler()) : nullptr;
}

}  // namespace game
