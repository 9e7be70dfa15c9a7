#pragma once
// Small helpers for code that holds scene objects by handle, the HUD's above all: finding them
// by name and setting their picture's colour or their bar's fill. A handle that no longer
// resolves, or an object without the part, is left alone.
#include <string_view>

#include "engine/color.h"
#include "engine/object_id.h"

namespace game {

// The oldest live object with this name in the current world, or none.
engine::ObjectId found_by_name(std::string_view name);
// The colour of the object's Image.
void tint(engine::ObjectId object, const engine::Color& color);
// The size (fill fraction) of the object's Scrollbar.
void fill(engine::ObjectId object, float fraction);

}  // namespace game
