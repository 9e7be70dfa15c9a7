/*
 * Works on templates through their handles in the current world: one function copies a template,
 * the other edits the template itself.
 */
#include "game/common/template_copies.h"

#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/common/object_handles.h"

namespace game {

engine::SceneObject* made(engine::ObjectId template_id, engine::ObjectId parent) {
  engine::World* world = engine::World::current();
  const engine::SceneObject* original = world ? world->resolve(template_id) : nullptr;
  return original ? &world->instantiate(*original, world->resolve(parent)) : nullptr;
}

void set_template_text(engine::ObjectId template_id, const char* child, const std::string& text) {
  engine::SceneObject* original = resolved(template_id);
  // An empty path picks the root. A template that is gone gives nullptr here, because the
  // condition fails and original itself is null.
  engine::SceneObject* holder = original && *child ? original->child(child) : original;
  if (auto* label = holder ? holder->get<engine::Text>() : nullptr) label->text = text;
}

}  // namespace game
