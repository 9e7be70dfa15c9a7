#pragma once
// The fortress's wave manager on "00_FORTRESS_STAGE_MANAGER". For now only the soldier's
// death in the fortress, the end-of-wave check that every enemy death starts and the kill a
// "KILL" pop-up brings to the wave bar, which do nothing yet.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace game {

class FortressStage_Manager : public engine::ComponentOf<FortressStage_Manager, engine::Behaviour> {
 public:
  void Fortress_PlayerDown();
  engine::Routine CheckWaveEndsIE();
  // One kill more on the wave's progress bar (a "KILL" pop-up has reached it).
  static void WaveProgression_Scrollbar_NewValue();
};

}  // namespace game
