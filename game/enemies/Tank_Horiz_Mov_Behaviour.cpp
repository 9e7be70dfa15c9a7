/*
 * Start sets the first direction again, whatever was stored before, and running frames go to the
 * inherited shuttle.
 */
#include "game/enemies/Tank_Horiz_Mov_Behaviour.h"

#include "game/stage/ST_Manager.h"

namespace game {

void Tank_Horiz_Mov_Behaviour::on_start() { MovingSpeed = -8.0f; }

void Tank_Horiz_Mov_Behaviour::on_update() {
  if (ST_Manager::StageIsRunning) shuttle();
}

}  // namespace game
