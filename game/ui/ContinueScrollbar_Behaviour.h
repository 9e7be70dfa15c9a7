#pragma once
// The player-down menu's countdown bar: it starts full and empties in 10 s of game time. When
// it runs out, the arcade stage quits to the main screen and the fortress game ends; either way
// the menu holding the bar (tagged "PlayerDownMenu") goes. A continue accepted stops it, so a
// continue that runs its 1 s fade near the end is not undone by a quit.
#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class ContinueScrollbar_Behaviour : public engine::ComponentOf<ContinueScrollbar_Behaviour, engine::Behaviour> {
 public:
  float _counter = 1.0f;  // remaining fraction: 1 full, 0 empty
  bool IsDecreasing = true;

  void on_create() override;
  void on_update() override;

 private:
  engine::ObjectId continue_Scrollbar;
  float _dicreasingSpeed = 0.1f;  // fraction lost per second

  void _runsOut();
};

}  // namespace game
