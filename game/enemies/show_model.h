#pragma once
// A model is a tree of parts with a renderer each: a sleeping enemy or boss hides them all, not
// only the root's, so that it cannot be seen standing where shots pass through it.
#include "engine/scene_object.h"

namespace game {

// Enables (shown) or disables every renderer of part and of everything under it.
void show_model(engine::SceneObject& part, bool shown);

}  // namespace game
