#pragma once
// The player's state on "00_STAGE_MANAGERS". For now only what the stage flow, the enemies and
// the pickups call: the power of every bullet, the power reset of a new run, a hit on an
// enemy, and the adrenaline, gold and power gains, all without effect yet.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace game {

class Player_Manager : public engine::ComponentOf<Player_Manager, engine::Behaviour> {
 public:
  static int Power;

  static void _starts_PowerParameters();
  void NewHit();
  engine::Routine ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline);
  engine::Routine GoldCollectedIEnumerator(int _incomingGold);
  void PowerCollectedCoroutine(int _incomingPower);

  static void register_statics();
};

}  // namespace game
