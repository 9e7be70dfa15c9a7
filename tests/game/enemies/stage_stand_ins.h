#pragma once
// What the code-built test stages share: the player's soldier as far as enemies and shells see
// him, and the live objects of a name.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/trigger_volume.h"
#include "engine/world.h"
#include "game/stage/ST_Manager.h"

namespace game::testing {

// A volume of that size tagged "Player01", held by the stage as its soldier.
inline engine::SceneObject& soldier_stand_in(engine::World& world, glm::vec3 position, glm::vec3 size) {
  engine::SceneObject& body = world.create_object("Player(Clone)");
  body.set_tag("Player01");
  body.set_position(position);
  body.add<engine::TriggerVolume>().size = size;
  ST_Manager::Player01 = body.id();
  ST_Manager::Player01IsOnStage = true;
  return body;
}

// Live objects of that name, oldest first.
inline std::vector<engine::SceneObject*> live_named(const engine::World& world, std::string_view name) {
  std::vector<engine::SceneObject*> found;
  for (engine::SceneObject* object : world.all_objects()) {
    if (object->name() == name && !object->pending_removal()) found.push_back(object);
  }
  return found;
}

}  // namespace game::testing
