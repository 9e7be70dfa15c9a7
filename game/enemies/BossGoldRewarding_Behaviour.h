#pragma once
// Gold rain during a boss fight, added to "00_STAGE_MANAGERS" when the boss wakes: every 3.2 s
// of running stage time a "Rewards_Gold" drops at the soldier's x, on one side of the lane or
// the other (z -20 or 8) with equal chance. It stays for the rest of the stage. While no soldier
// is on the stage (in the second after a death, after the stage clear) it drops nothing.
#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class BossGoldRewarding_Behaviour : public engine::ComponentOf<BossGoldRewarding_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _ST_ManagersInstance;
  float _counter = 0.0f;  // seconds since the last drop

  void on_create() override;
  void on_update() override;

  void _loading_ST_Manager_instance();
  void Gold_Rewarding_Managing();
  void _instantiates_gold();
};

}  // namespace game
