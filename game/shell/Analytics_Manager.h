#pragma once
// Reports game events to the analytics service. For now only the stage-clear, gate-clear and
// menu-button reports' operations, which send nothing yet.
#include <string>

#include "engine/behaviour.h"

namespace game {

class Analytics_Manager : public engine::ComponentOf<Analytics_Manager, engine::Behaviour> {
 public:
  static void StageCleared(int StageIndex);
  static void CheckpointClear(int StageIndex, float PlayerPositionX);
  static void ButtonPressed(const std::string& ButtonName);
};

}  // namespace game
