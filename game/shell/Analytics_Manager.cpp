#include "game/shell/Analytics_Manager.h"

namespace game {

void Analytics_Manager::StageCleared(int StageIndex) { (void)StageIndex; }

void Analytics_Manager::CheckpointClear(int StageIndex, float PlayerPositionX) {
  (void)StageIndex, (void)PlayerPositionX;
}

}  // namespace game
