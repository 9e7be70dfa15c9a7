#pragma once
// The fortress's wave manager on "00_FORTRESS_STAGE_MANAGER". For now only the soldier's
// death in the fortress, which does nothing yet.
#include "engine/behaviour.h"

namespace game {

class FortressStage_Manager : public engine::ComponentOf<FortressStage_Manager, engine::Behaviour> {
 public:
  void Fortress_PlayerDown();
};

}  // namespace game
