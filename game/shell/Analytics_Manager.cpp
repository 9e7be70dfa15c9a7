/*
 * Turns game events into named records for the analytics service, all sent through one helper. The
 * checkpoint report first works out the stage section from the player's x and keeps that letter in
 * a static between calls.
 */
#include "game/shell/Analytics_Manager.h"

#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "game/common/single_instance.h"
#include "game/common/static_fields.h"

namespace game {

namespace {

constexpr StageCheckpoints kCheckpoints[] = {
    {0.0f, -285.0f, -637.0f},
    {0.0f, -479.0f, -835.0f},
    {0.0f, -352.0f, -1071.0f},
    {0.0f, -470.0f, -841.0f},
};
// The range and the table go together: stage 1 reads row 0 and stage 4 row 3, so a further stage
// needs both a new row and a higher last index.
constexpr int kFirstArcadeStage = 1;
constexpr int kLastArcadeStage = 4;

void record(const char* event, const engine::AnalyticsValues& values) {
  engine::PlatformServices::analytics().record(event, values);
}

}  // namespace

void Analytics_Manager::on_create() { keeps_first_instance(*this, _instance); }

const StageCheckpoints* Analytics_Manager::CheckpointsOf(int StageIndex) {
  if (StageIndex < kFirstArcadeStage || StageIndex > kLastArcadeStage) return nullptr;
  return &kCheckpoints[StageIndex - kFirstArcadeStage];
}

void Analytics_Manager::CheckpointClear(int StageIndex, float PlayerPositionX) {
  if (const StageCheckpoints* stage = CheckpointsOf(StageIndex)) {
    Start = stage->start;
    Checkpoint00 = stage->checkpoint00;
    Checkpoint01 = stage->checkpoint01;
    // Both bounds are strict and x falls along the lane. In stage 1, x = -300 lies between -637
    // and -285 and gives "B"; x = -285 exactly matches neither test and keeps the earlier letter.
    if (Checkpoint00 < PlayerPositionX && PlayerPositionX < Start) StageStep = "A";
    if (Checkpoint01 < PlayerPositionX && PlayerPositionX < Checkpoint00) StageStep = "B";
  }
  // Before any section has been reached the step is reported unset.
  engine::AnalyticsValue step;
  if (!StageStep.empty()) step = StageStep;
  record("CheckpointClear", {{"STAGE", std::int64_t{StageIndex}}, {"STEP", step}});
}

void Analytics_Manager::ButtonPressed(const std::string& incomingText) {
  record("Button Pressed", {{"Button", incomingText}});
}

void Analytics_Manager::StageCleared(int StageIndex) {
  record("Stage Cleared", {{"Stage Index", std::int64_t{StageIndex}}});
}

HEDGEROW_REGISTER_STATICS(Analytics_Manager, ANALYTICS_MANAGER_STATICS)

}  // namespace game
