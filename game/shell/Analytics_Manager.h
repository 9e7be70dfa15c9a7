#pragma once
// Reports game events to the analytics service: a gate destroyed ("CheckpointClear", with the
// section of the stage it fell in), a button pressed ("Button Pressed") and a stage cleared
// ("Stage Cleared"). Its behaviour sits on one object that survives scene loads; a later copy
// removes its object. The reports are static, so callers need no reference to it.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Analytics_Manager: type, name, default (see game/common/static_fields.h).
#define ANALYTICS_MANAGER_STATICS(X)                                                \
  X(engine::ObjectId, _instance, {}) /* the object of the surviving instance */     \
  X(float, Start, 0.0f)              /* x where the stage's first section begins */ \
  X(float, Checkpoint00, 0.0f)       /* x of the first checkpoint */                \
  X(float, Checkpoint01, 0.0f)       /* x of the second checkpoint */               \
  X(std::string, StageStep, {})      /* "A" or "B", the section last reported ("" none yet) */

// Where an arcade stage's sections begin along the lane (played towards lower x): section "A"
// runs from start to checkpoint00, section "B" from there to checkpoint01.
struct StageCheckpoints {
  float start;
  float checkpoint00;
  float checkpoint01;
};

class Analytics_Manager : public engine::ComponentOf<Analytics_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(ANALYTICS_MANAGER_STATICS)

  // The sections of arcade stage StageIndex (1 to 4); nullptr for any other scene.
  static const StageCheckpoints* CheckpointsOf(int StageIndex);

  void on_create() override;

  static void CheckpointClear(int StageIndex, float PlayerPositionX);
  static void ButtonPressed(const std::string& incomingText);
  static void StageCleared(int StageIndex);
};

}  // namespace game
