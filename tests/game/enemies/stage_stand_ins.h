#pragma once
// What the code-built test stages share: the player's soldier as far as enemies and shells see
// him, a tagged volume standing in for a trigger or anything else things touch, and the live
// objects of a name.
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

// An object named after its tag, with a box volume of that size.
inline engine::SceneObject& tagged_volume(engine::World& world, const char* tag, glm::vec3 position, glm::vec3 size) {
  engine::SceneObject& object = world.create_object(tag);
  object.set_tag(tag);
  object.set_position(position);
  object.add<engine::TriggerVolume>().size = size;
  return object;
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
