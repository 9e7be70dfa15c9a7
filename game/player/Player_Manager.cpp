#include "game/player/Player_Manager.h"

namespace game {

void Player_Manager::_starts_PowerParameters() {}

engine::Routine Player_Manager::ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline) {
  (void)_incomingAdrenaline;
  co_return;
}

}  // namespace game
