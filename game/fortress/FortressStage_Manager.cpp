#include "game/fortress/FortressStage_Manager.h"

namespace game {

engine::Routine FortressStage_Manager::CheckWaveEndsIE() { co_return; }

}  // namespace game
