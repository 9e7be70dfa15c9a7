#pragma once
// The stage manager on "00_STAGE_MANAGERS". For now only the stage state the soldier, the
// guns, the player's state and the enemies read and write, the stage camera (found at
// creation), the camera speed-up of a fallen gate, and the other stage operations they call,
// which do nothing yet (the sway only turns its direction, a tutorial only stops the stage).
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace game {

class ST_Manager : public engine::ComponentOf<ST_Manager, engine::Behaviour> {
 public:
  static int CurrentStageBuildIndex;
  static float DifficultyLevel;
  static bool GateIsOnStage;
  static bool CamBlockIsBeenHit;
  static int CamChangePosition_switcher;  // +1 or -1: the direction of the next camera sway
  static bool StageIsRunning;
  static bool CameraIsMoving;
  static float CameraNormalSpeed;  // world units per second
  static engine::ObjectId ShotsHolder;
  static engine::ObjectId Player01;
  static engine::ObjectId MainCamera;  // "MAIN_CAMERA", found at creation
  static bool Player01IsOnStage;
  static bool PlayerIsLowOnHealth;
  static bool GrenadePointer_isTracking;

  float xPos_PlayerRespawn = 0.0f;

  void on_create() override;
  void _loading_CameraParameters();
  void CameraSpeedIncreases();
  void CameraChangePosition();
  void Camera_MachinegunGetsActive_Position();
  void Camera_RifleGetsActive_Position();
  static void GrenadePointer_ON();
  static void Tutorial_Starts(const std::string& _tutorialKey);
  engine::Routine PlayerDownIE();

  void reflect(engine::FieldVisitor& fields) override;

  static void register_statics();
};

}  // namespace game
