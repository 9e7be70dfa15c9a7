#pragma once
// How many of the enemies a benchmark placed are awake and firing: what its load counts.
#include <vector>

#include "engine/object_id.h"
#include "engine/world.h"
#include "game/enemies/Enemy_Behaviour.h"

inline int awake_enemies(const engine::World& world, const std::vector<engine::ObjectId>& enemies) {
  int awake = 0;
  for (engine::ObjectId id : enemies) {
    const engine::SceneObject* enemy = world.resolve(id);
    const auto* behaviour = enemy ? enemy->get<game::Enemy_Behaviour>() : nullptr;
    awake += behaviour && behaviour->isShooting && !enemy->pending_removal();
  }
  return awake;
}
