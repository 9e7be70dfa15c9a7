#pragma once
// Reports game events to the analytics service. For now only the stage-clear report's
// operation, which sends nothing yet.
#include "engine/behaviour.h"

namespace game {

class Analytics_Manager : public engine::ComponentOf<Analytics_Manager, engine::Behaviour> {
 public:
  static void StageCleared(int StageIndex);
};

}  // namespace game
