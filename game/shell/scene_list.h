#pragma once
// The game's scenes by index: 0 the main screen, 1 to 4 the arcade stages, 5 the fortress.
// A stage's scene name is its title on screen ("STAGE 1", and "STAGE 1 CLEAR" at its end).
#include "engine/scene_catalog.h"

namespace game {

engine::SceneCatalog scene_list();

}  // namespace game
