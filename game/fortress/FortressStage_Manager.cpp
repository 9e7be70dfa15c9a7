#include "game/fortress/FortressStage_Manager.h"

#include "engine/placeholder.h"

namespace game {

void FortressStage_Manager::Fortress_PlayerDown() {
  HEDGEROW_PLACEHOLDER("FortressStage_Manager::Fortress_PlayerDown");
}

engine::Routine FortressStage_Manager::CheckWaveEndsIE() {
  HEDGEROW_PLACEHOLDER("FortressStage_Manager::CheckWaveEndsIE");
  co_return;
}

void FortressStage_Manager::WaveProgression_Scrollbar_NewValue() {
  HEDGEROW_PLACEHOLDER("FortressStage_Manager::WaveProgression_Scrollbar_NewValue");
}

}  // namespace game
