#pragma once
// Managers that survive scene loads keep their first instance: a later copy removes its own
// object (at the end of the frame) and the first one stays.
#include "engine/object_id.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

// True when manager is now the kept instance (held in instance and marked to survive scene
// loads); false when a live Manager is already kept, in which case manager's object goes.
template <class Manager>
bool keeps_first_instance(Manager& manager, engine::ObjectId& instance) {
  engine::World& world = manager.world();
  const engine::SceneObject* kept = world.resolve(instance);
  if (kept && kept != &manager.object() && kept->template get<Manager>()) {
    world.remove(manager.object());
    return false;
  }
  instance = manager.object().id();
  world.keep_across_loads(manager.object());
  return true;
}

}  // namespace game
