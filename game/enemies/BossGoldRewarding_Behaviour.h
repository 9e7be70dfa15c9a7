#pragma once
// Drops gold near the soldier during a boss fight; added to "00_STAGE_MANAGERS" when the boss
// wakes. For now it drops nothing.
#include "engine/behaviour.h"
#include "engine/placeholder.h"

namespace game {

class BossGoldRewarding_Behaviour : public engine::ComponentOf<BossGoldRewarding_Behaviour, engine::Behaviour> {
 public:
  void on_start() override { HEDGEROW_PLACEHOLDER("BossGoldRewarding_Behaviour"); }
};

}  // namespace game
