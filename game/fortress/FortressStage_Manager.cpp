#include "game/fortress/FortressStage_Manager.h"

namespace game {

void FortressStage_Manager::Fortress_PlayerDown() {}

engine::Routine FortressStage_Manager::CheckWaveEndsIE() { co_return; }

}  // namespace game
