#pragma once
// Small helpers for code that holds scene objects by handle (the HUD's above all): resolving
// them, finding them by name or tag, reaching their parts, showing and hiding them, and setting
// their picture's colour, their bar's fill or their label's text. A handle that no longer resolves, or an object
// without the part, is left alone.
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/world.h"

namespace game {

// The live object held by id in the current world, or nullptr when it is gone (or there is no
// world).
inline engine::SceneObject* resolved(engine::ObjectId id) {
  engine::World* world = engine::World::current();
  return world ? world->resolve(id) : nullptr;
}

// The Part on the object held by id, or nullptr when the object is gone or has none.
template <class Part>
Part* part_of(engine::ObjectId id) {
  const engine::SceneObject* object = resolved(id);
  return object ? object->get<Part>() : nullptr;
}

// The oldest live object with this name in the current world, or none.
engine::ObjectId found_by_name(std::string_view name);
// The oldest live object with this tag in the current world, or none.
engine::ObjectId found_with_tag(std::string_view tag);
// Activates (shown) or deactivates the object.
void show(engine::ObjectId object, bool shown);
// The colour of the object's Image.
void tint(engine::ObjectId object, const engine::Color& color);
// The size (fill fraction) of the object's Scrollbar.
void fill(engine::ObjectId object, float fraction);
// The text of the object's Text label.
void set_text(engine::ObjectId object, std::string text);

}  // namespace game
