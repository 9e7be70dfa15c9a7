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
  _StringToSetTexture = dress_in_stage_texture(object());
}

}  // namespace game
