#pragma once
// Shots, flashes, blasts and rewards appear where their maker stands, facing its way.
#include "engine/object_id.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// A copy of the template at the world placement of at (under parent, when given); nothing (and
// nullptr) when the template slot is empty.
engine::SceneObject* instantiate_at(engine::World& world, engine::ObjectId template_id, const engine::SceneObject& at,
                                    engine::SceneObject* parent = nullptr);

}  // namespace game
