#pragma once
// The stage manager on "00_STAGE_MANAGERS". For now only the stage state the soldier, the
// guns and the player's state read and write, and the stage operations they call, which do
// nothing yet.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace game {

class ST_Manager : public engine::ComponentOf<ST_Manager, engine::Behaviour> {
 public:
  static int CurrentStageBuildIndex;
  static bool StageIsRunning;
  static bool CameraIsMoving;
  static float CameraNormalSpeed;  // world units per second
  static engine::ObjectId ShotsHolder;
  static engine::ObjectId Player01;
  static bool Player01IsOnStage;
  static bool PlayerIsLowOnHealth;
  static bool GrenadePointer_isTracking;

  float xPos_PlayerRespawn = 0.0f;

  void Camera_MachinegunGetsActive_Position();
  void Camera_RifleGetsActive_Position();
  static void GrenadePointer_ON();
  static void Tutorial_Starts(const std::string& _tutorialKey);
  engine::Routine PlayerDownIE();

  void reflect(engine::FieldVisitor& fields) override;

  static void register_statics();
};

}  // namespace game
