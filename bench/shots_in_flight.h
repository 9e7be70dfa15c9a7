#pragma once
// How many of the player's and the enemies' shots are still flying under the stage's shots
// holder: the load the combat benchmarks keep topped up.
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/stage/ST_Manager.h"

inline int shots_in_flight(const engine::World& world) {
  int flying = 0;
  const engine::SceneObject* holder = world.resolve(game::ST_Manager::ShotsHolder);
  if (!holder) return 0;
  for (const engine::SceneObject* shot : holder->children()) {
    flying += !shot->pending_removal() && (shot->compare_tag("ShotsPlayer01") || shot->compare_tag("ShotsEnemy"));
  }
  return flying;
}
