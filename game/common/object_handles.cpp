/*
 * Looks objects up in the current world and changes them through their handles. The setters
 * resolve the handle afresh on each call, so a removed object or a missing part turns the call
 * into a no-op.
 */
#include "game/common/object_handles.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace game {

// Both finders need a current world: unlike resolved(), they do not test for one before searching.
engine::ObjectId found_by_name(std::string_view name) {
  const engine::SceneObject* found = engine::World::current()->find(name);
  return found ? found->id() : engine::ObjectId{};
}

engine::ObjectId found_with_tag(std::string_view tag) {
  const engine::SceneObject* found = engine::World::current()->find_with_tag(tag);
  return found ? found->id() : engine::ObjectId{};
}

void show(engine::ObjectId object, bool shown) {
  if (engine::SceneObject* found = resolved(object)) found->set_active(shown);
}

void tint(engine::ObjectId object, const engine::Color& color) {
  if (auto* image = part_of<engine::Image>(object)) image->color = color;
}

void fill(engine::ObjectId object, float fraction) {
  if (auto* bar = part_of<engine::Scrollbar>(object)) bar->set_size(fraction);
}

void set_text(engine::ObjectId object, std::string text) {
  if (auto* label = part_of<engine::Text>(object)) label->text = std::move(text);
}

}  // namespace game
