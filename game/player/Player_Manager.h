#pragma once
// The player's state on "00_STAGE_MANAGERS". For now only what the stage flow calls: the
// power reset of a new run and the adrenaline gain of a continue, both without effect yet.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace game {

class Player_Manager : public engine::ComponentOf<Player_Manager, engine::Behaviour> {
 public:
  static void _starts_PowerParameters();
  engine::Routine ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline);
};

}  // namespace game
