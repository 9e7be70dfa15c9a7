#include "game/stage/ST_Manager.h"

#include "engine/fields.h"
#include "engine/static_state.h"
#include "game/shell/static_fields.h"

namespace game {

int ST_Manager::CurrentStageBuildIndex = 0;
bool ST_Manager::StageIsRunning = true;
bool ST_Manager::CameraIsMoving = false;
float ST_Manager::CameraNormalSpeed = 9.0f;
engine::ObjectId ST_Manager::ShotsHolder;
engine::ObjectId ST_Manager::Player01;
bool ST_Manager::Player01IsOnStage = false;
bool ST_Manager::PlayerIsLowOnHealth = false;
bool ST_Manager::GrenadePointer_isTracking = false;

void ST_Manager::Camera_MachinegunGetsActive_Position() {}

void ST_Manager::Camera_RifleGetsActive_Position() {}

void ST_Manager::GrenadePointer_ON() {}

void ST_Manager::Tutorial_Starts(const std::string& _tutorialKey) { (void)_tutorialKey; }

engine::Routine ST_Manager::PlayerDownIE() { co_return; }

void ST_Manager::reflect(engine::FieldVisitor& fields) { fields.field("xPos_PlayerRespawn", xPos_PlayerRespawn); }

void ST_Manager::register_statics() {
  engine::StaticState::add(
      "ST_Manager",
      [](engine::FieldVisitor& f) {
        f.field("CurrentStageBuildIndex", CurrentStageBuildIndex);
        f.field("StageIsRunning", StageIsRunning);
        f.field("CameraIsMoving", CameraIsMoving);
        f.field("CameraNormalSpeed", CameraNormalSpeed);
        object_field(f, "ShotsHolder", ShotsHolder);
        object_field(f, "Player01", Player01);
        f.field("Player01IsOnStage", Player01IsOnStage);
        f.field("PlayerIsLowOnHealth", PlayerIsLowOnHealth);
        f.field("GrenadePointer_isTracking", GrenadePointer_isTracking);
      },
      [] {
        CurrentStageBuildIndex = 0;
        StageIsRunning = true;
        CameraIsMoving = false;
        CameraNormalSpeed = 9.0f;
        ShotsHolder = {};
        Player01 = {};
        Player01IsOnStage = false;
        PlayerIsLowOnHealth = false;
        GrenadePointer_isTracking = false;
      });
}

}  // namespace game
