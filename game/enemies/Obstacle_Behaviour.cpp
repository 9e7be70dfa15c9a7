/*
 * Waking runs the shared obstacle activation first and then dresses the object.
 */
#include "game/enemies/Obstacle_Behaviour.h"

#include "engine/log.h"
#include "game/enemies/model_parts.h"

namespace game {

void Obstacle_Behaviour::ObstacleGetsActive() {
  LaneObstacle::ObstacleGetsActive();
  SetStageTexture();
}

void Obstacle_Behaviour::SetStageTexture() {
  engine::log("Enters setstagetexture");
  const StageDress dress = dress_in_stage_texture(object());
  _StringToSetTexture = dress.key;
  // The key is tested for a first time only after dressing has failed, so obstacles sharing a
  // missing texture give one warning between them.
  if (!dress.dressed && engine::first_time("obstacle texture: " + dress.key)) {
    engine::warn("Obstacle_Behaviour: no texture \"" + dress.key + "\" for \"" + object().name() +
                 "\"; it keeps its own look");
  }
}

}  // namespace game
