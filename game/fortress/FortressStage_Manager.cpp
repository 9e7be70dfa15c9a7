#include "game/fortress/FortressStage_Manager.h"

namespace game {

void FortressStage_Manager::Fortress_PlayerDown() {}

}  // namespace game
