#pragma once
// Obstacles, dressing and destructibles laid out in a stage wait hidden for the front trigger,
// which runs 120 units ahead of the soldier. Those it has already passed when they start (they
// lie at its x or behind it, at higher x) are shown at once.
#include "engine/scene_object.h"

namespace game {

// Whether the object lies at or behind the stage's front trigger; false when there is none.
bool lies_behind_front_trigger(const engine::SceneObject& object);

}  // namespace game
