#pragma once
// An obstacle on the lane (tag "Obstacle"): a hedgehog or a concrete block. It wears the stage's
// variant of its texture once shown, stops every bullet, and turns tanks, armoured vehicles and
// lateral shuttles back (they test its tag). An explosive shell that hits it takes it away and
// leaves a crater. The stage's wake-up passes find it by its tag and call ObstacleGetsActive.
#include <string>

#include "game/enemies/lane_obstacle.h"

namespace game {

class Obstacle_Behaviour : public engine::ComponentOf<Obstacle_Behaviour, LaneObstacle> {
 public:
  std::string _StringToSetTexture;  // texture key last built

  void ObstacleGetsActive() override;
  void SetStageTexture();
};

}  // namespace game
