#include "game/player/WP_Manager.h"

namespace game {

void WP_Manager::Set_Rifle_AsCurrentGun() {}

}  // namespace game
