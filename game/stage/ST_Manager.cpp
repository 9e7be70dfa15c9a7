#include "game/stage/ST_Manager.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "game/shell/static_fields.h"

namespace game {

int ST_Manager::CurrentStageBuildIndex = 0;
float ST_Manager::DifficultyLevel = 1.0f;
bool ST_Manager::StageIsRunning = true;
bool ST_Manager::GateIsOnStage = false;
bool ST_Manager::CamBlockIsBeenHit = false;
bool ST_Manager::CameraIsMoving = false;
float ST_Manager::CameraNormalSpeed = 9.0f;
int ST_Manager::CamChangePosition_switcher = 1;
engine::ObjectId ST_Manager::ShotsHolder;
engine::ObjectId ST_Manager::Player01;
bool ST_Manager::Player01IsOnStage = false;

void ST_Manager::CameraSpeedIncreases() { CameraNormalSpeed += 1.5f; }

void ST_Manager::CameraChangePosition() { CamChangePosition_switcher = -CamChangePosition_switcher; }

void ST_Manager::Tutorial_Starts(const std::string& TutorialStepString) {
  (void)TutorialStepString;
  StageIsRunning = false;
  engine::log("Stage Stops for tutorial");
}

void ST_Manager::reflect(engine::FieldVisitor& fields) { fields.field("xPos_PlayerRespawn", xPos_PlayerRespawn); }

void ST_Manager::register_statics() {
  engine::StaticState::add(
      "ST_Manager",
      [](engine::FieldVisitor& f) {
        f.field("CurrentStageBuildIndex", CurrentStageBuildIndex);
        f.field("DifficultyLevel", DifficultyLevel);
        f.field("StageIsRunning", StageIsRunning);
        f.field("GateIsOnStage", GateIsOnStage);
        f.field("CamBlockIsBeenHit", CamBlockIsBeenHit);
        f.field("CameraIsMoving", CameraIsMoving);
        f.field("CameraNormalSpeed", CameraNormalSpeed);
        f.field("CamChangePosition_switcher", CamChangePosition_switcher);
        object_field(f, "ShotsHolder", ShotsHolder);
        object_field(f, "Player01", Player01);
        f.field("Player01IsOnStage", Player01IsOnStage);
      },
      [] {
        CurrentStageBuildIndex = 0;
        DifficultyLevel = 1.0f;
        StageIsRunning = true;
        GateIsOnStage = false;
        CamBlockIsBeenHit = false;
        CameraIsMoving = false;
        CameraNormalSpeed = 9.0f;
        CamChangePosition_switcher = 1;
        ShotsHolder = {};
        Player01 = {};
        Player01IsOnStage = false;
      });
}

}  // namespace game
