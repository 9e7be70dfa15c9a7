#pragma once
// Obstacle dressing: sandbags, wire and the like that stop bullets as obstacles do (shells too,
// which it swallows without a blast) and wait for the front trigger the same way, but keep
// their own look. It is not tagged "Obstacle": vehicles do not turn back at it, shells do not
// take it away, and the stage's wake-up passes leave it to the front trigger.
#include "game/enemies/lane_obstacle.h"

namespace game {

class ObstacleAtrezzo_Behaviour : public engine::ComponentOf<ObstacleAtrezzo_Behaviour, LaneObstacle> {};

}  // namespace game
