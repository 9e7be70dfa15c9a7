/*
 * Takes the frame time off the shared Player_Manager::DoubleShootDuration and ends double shooting
 * once it reaches zero.
 */
#include "game/player/DoubleShootUI_Counter.h"

#include "game/player/Player_Manager.h"

namespace game {

void DoubleShootUI_Counter::on_update() {
  Player_Manager::DoubleShootDuration -= delta_time();
  if (Player_Manager::DoubleShootDuration <= 0.0f) Player_Manager::DoubleShootGetsUnactive();
}

}  // namespace game
