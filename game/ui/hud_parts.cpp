/*
 * Resolves an object's id in the current world at the moment of use, so callers can keep ids
 * across frames instead of pointers. A current world must exist before these calls.
 */
#include "game/ui/hud_parts.h"

#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/world.h"

namespace game {

namespace {

template <class Part>
Part* part_of(engine::ObjectId id) {
  const engine::SceneObject* object = engine::World::current()->resolve(id);
  return object ? object->get<Part>() : nullptr;
}

}  // namespace

engine::ObjectId found_by_name(std::string_view name) {
  const engine::SceneObject* found = engine::World::current()->find(name);
  // An empty id stands for "not found".
  return found ? found->id() : engine::ObjectId{};
}

void tint(engine::ObjectId object, const engine::Color& color) {
  if (auto* image = part_of<engine::Image>(object)) image->color = color;
}

void fill(engine::ObjectId object, float fraction) {
  if (auto* bar = part_of<engine::Scrollbar>(object)) bar->set_size(fraction);
}

}  // namespace game
