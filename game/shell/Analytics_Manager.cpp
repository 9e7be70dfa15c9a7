#include "game/shell/Analytics_Manager.h"

#include "engine/placeholder.h"

namespace game {

void Analytics_Manager::StageCleared(int StageIndex) {
  (void)StageIndex;
  HEDGEROW_PLACEHOLDER("Analytics_Manager::StageCleared");
}

void Analytics_Manager::CheckpointClear(int StageIndex, float PlayerPositionX) {
  (void)StageIndex, (void)PlayerPositionX;
  HEDGEROW_PLACEHOLDER("Analytics_Manager::CheckpointClear");
}

}  // namespace game
