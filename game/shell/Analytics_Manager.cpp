#include "game/shell/Analytics_Manager.h"

namespace game {

void Analytics_Manager::StageCleared(int StageIndex) { (void)StageIndex; }

}  // namespace game
