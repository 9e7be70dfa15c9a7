#pragma once
// Helpers for managers listing their statics: a scene object held by handle shows in the
// state dump as the live object's name ("" when it is gone or was never set).
#include <string_view>

#include "engine/fields.h"
#include "engine/object_id.h"

namespace game {

void object_field(engine::FieldVisitor& fields, std::string_view name, engine::ObjectId object);

}  // namespace game
