#pragma once
// Copies of object templates (the slots of RS_Manager) placed under a parent, and templates
// whose label is changed so that every later copy shows the new text.
#include <string>

#include "engine/object_id.h"

namespace engine {
class SceneObject;
}

namespace game {

// A copy of the template under parent (at the scene's root when parent is gone), or nullptr
// when the template slot is empty.
engine::SceneObject* made(engine::ObjectId template_id, engine::ObjectId parent);

// Sets the label of the template's child (its root's own for an empty path); every later copy
// of the template shows it.
void set_template_text(engine::ObjectId template_id, const char* child, const std::string& text);

}  // namespace game
