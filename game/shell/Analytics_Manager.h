#pragma once
// Reports game events to the analytics service. For now only the stage-clear and gate-clear
// reports' operations, which send nothing yet.
#include "engine/behaviour.h"

namespace game {

class Analytics_Manager : public engine::ComponentOf<Analytics_Manager, engine::Behaviour> {
 public:
  static void StageCleared(int StageIndex);
  static void CheckpointClear(int StageIndex, float PlayerPositionX);
};

}  // namespace game
