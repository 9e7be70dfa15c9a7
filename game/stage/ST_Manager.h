#pragma once
// The stage manager on "00_STAGE_MANAGERS". For now only the stage state that enemies read and
// write, the camera speed-up of a fallen gate and the stage stop of a tutorial; the camera
// run, the sway itself and the tutorial panels come with the stage's own work.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class ST_Manager : public engine::ComponentOf<ST_Manager, engine::Behaviour> {
 public:
  static int CurrentStageBuildIndex;
  static float DifficultyLevel;
  static bool StageIsRunning;
  static bool GateIsOnStage;
  static bool CamBlockIsBeenHit;
  static bool CameraIsMoving;
  static float CameraNormalSpeed;  // world units per second
  static int CamChangePosition_switcher;
  static engine::ObjectId ShotsHolder;
  static engine::ObjectId Player01;
  static bool Player01IsOnStage;

  float xPos_PlayerRespawn = 0.0f;

  void CameraSpeedIncreases();
  void CameraChangePosition();
  static void Tutorial_Starts(const std::string& TutorialStepString);

  void reflect(engine::FieldVisitor& fields) override;

  static void register_statics();
};

}  // namespace game
