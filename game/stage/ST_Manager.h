#pragma once
// The stage manager, on "00_STAGE_MANAGERS" in every stage scene.
//
// Set-up and frame step: at creation it reads the loaded stage and its difficulty, finds
// the triggers, the end barrier, the four holders, the camera and the grenade pointer; each
// frame, while the stage runs and the soldier is on it, the triggers and the grenade pointer
// follow the soldier and (arcade only) the camera, the front position and the soldier run
// ahead at CameraNormalSpeed. It places the soldier, wakes what lies near the entry point, and runs the
// camera moves the rest of the game asks for (speed-up, sway, machine-gun and rifle views).
//
// Stage flow: the arcade and fortress start-up routines (the soldier is placed 5 s after
// the start step), tutorial steps that stop the stage until their panel fades out, the boss
// phase, the player-down and continue routines, and the stage clear, which records the stage
// and loads the next scene (stage 4 returns to the main screen, scene 0).
//
// Guards against state carried over or a stage resumed by mistake:
//  - CamBlockIsBeenHit and CameraIsMoving are reset by the creation step, so a
//    blocker hit in an earlier stage cannot stop the next one's camera.
//  - The camera run's flags (CameraIsMoving, GateIsOnStage, CamBlockIsBeenHit) are written here
//    only; gates and blockers report through GateGetsOnStage, CameraBlockGetsHit and
//    GateGetsDestroyed. The run is worked out once per frame, in the frame step, and the
//    camera, the front position and the soldier all move by that one distance.
//  - Tutorial_Starts shows nothing while the soldier is off the stage (down, cleared, or not
//    yet placed), and Tutorial_Stops resumes the stage only while he is on it (a panel opened
//    in the frame he fell), so closing a panel can never resume a stage held by a down menu.
//    The fortress start-up shows its panel just before placing the soldier.
//  - The stage clear of a scene index 5 or above loads the main screen, not a missing scene.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of ST_Manager: type, name, default (see game/common/static_fields.h).
#define ST_MANAGER_STATICS(X)                                                                 \
  X(int, CurrentStage, 0) /* the active scene (by index) */                                   \
  X(std::string, CurrentStageName, {})                                                        \
  X(int, CurrentStageBuildIndex, 0)                                                           \
  X(float, DifficultyLevel, 1.0f)                                                             \
  X(bool, GateIsOnStage, false)                                                               \
  X(bool, CamBlockIsBeenHit, false)                                                           \
  X(engine::ObjectId, StageTriggerFront, {})                                                  \
  X(engine::ObjectId, StageTriggerBack, {})                                                   \
  X(engine::ObjectId, PlayerEndBarrier, {})                                                   \
  X(float, PlayerFrontPosition, 0.0f)                                                         \
  X(engine::ObjectId, EnemiesAndObstaclesHolder, {})                                          \
  X(engine::ObjectId, ShotsHolder, {})                                                        \
  X(engine::ObjectId, RewardsHolder, {})                                                      \
  X(engine::ObjectId, Player01Holder, {})                                                     \
  X(engine::ObjectId, GrenadePointer, {})                                                     \
  X(bool, GrenadePointer_isTracking, false)                                                   \
  X(engine::ObjectId, Player01, {})                                                           \
  X(engine::ObjectId, MainCamera, {})                                                         \
  X(engine::ObjectId, MainCameraRT, {}) /* the camera object's placement (the same object) */ \
  X(bool, Player01IsOnStage, false)                                                           \
  X(bool, PlayerIsLowOnHealth, false)                                                         \
  X(float, CameraNormalSpeed, kCameraStartSpeed)                                              \
  X(bool, CameraIsMoving, false)                                                              \
  X(int, CamChangePosition_switcher, 1)                                                       \
  X(bool, StageIsRunning, false)                                                              \
  X(bool, BossIsOnStage, false)

class ST_Manager : public engine::ComponentOf<ST_Manager, engine::Behaviour> {
 public:
  // --- Instance fields -----------------------------------------------------------------
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS"
  float GrenadePointer_offset = 68.0f;
  float xPos_PlayerRespawn = 0.0f;  // scene setting; the player state stores the soldier's x at death
  float cleanUp_dist = 60.0f;

  // --- Stage state (statics; the creation step resets the ones it names) -------------------
  static constexpr float kCameraStartSpeed = 9.0f;
  HEDGEROW_STATICS(ST_MANAGER_STATICS)

  void reflect(engine::FieldVisitor& fields) override;
  const engine::Operations& operations() const override;

  void on_create() override;
  void on_start() override;
  void on_update() override;

  // --- Set-up, soldier placement and camera -------------------------------------------
  void _loading_StageManagersInstance();
  void _loading_PlayerIsNotOnStage();
  void _loading_StageParameters();
  void _loading_StageTriggersAndLimits();
  void _loading_StageHolders();
  void _loading_CameraParameters();
  void _loading_GrenadePointer();
  void _loading_Tutorial_Parameters();
  void _start_BossIsNotOnStage();
  void _start_GateIsNotOnStage();

  void _stg_triggersTracking();
  void _grenadePointer_Tracking();
  // The camera, the front position and the soldier advance by run, this frame's share of the
  // camera run.
  void _cameraTracking(float run);
  void _playerFrontPosition_Tracking(float run);
  void _playerCamVertForcedMovement(float run);

  // A new soldier from RS_Manager::scenario_prefabs_dict["Player"] under Player01Holder at x.
  void Player01Initialization(float x);
  void _Activates_Arcade_Scenario_Elements();
  void _Activates_Fortress_Scenario_Elements();

  void CameraSpeedIncreases();
  void CameraChangePosition();
  engine::Routine CameraChangePositionIE();
  void Camera_MachinegunGetsActive_Position();
  engine::Routine Camera_MachinegunActive_PositionIE();
  void Camera_RifleGetsActive_Position();
  engine::Routine Camera_RifleGetsActive_PositionIE();
  static void GrenadePointer_ON();
  static void GrenadePointer_OFF();

  // --- The camera run's gates ----------------------------------------------------------
  // A gate has woken: while it stands, placing a soldier leaves the camera still.
  static void GateGetsOnStage();
  // The soldier has reached the camera blocker in front of a gate: the run stops.
  static void CameraBlockGetsHit();
  // The gate has fallen: the run goes on (the caller speeds the camera up first).
  static void GateGetsDestroyed();

  // --- Stage flow ----------------------------------------------------------------------
  engine::Routine ARCADE_Stages_InitializationIE();
  engine::Routine FORTRESS_Stage_InitializationIE();
  // Stops the stage and shows the panel RS_Manager::Tutorial_Dictionary[key] on the stage canvas.
  static void Tutorial_Starts(const std::string& TutorialStepString);
  // Resumes the stage (logs "Stage resumes after tutorial") while the soldier is on it.
  static void Tutorial_Stops();
  void PlayerGetsToFrontPosition();
  void Starts_GoldRewarding_while_boss_fight();
  void BossDies();
  void Arcade_PlayerDown();
  engine::Routine PlayerDownIE();
  void ArcadeContinues();
  engine::Routine ArcadeContinuesIE();
  void _cleansUp_Active_Enemies();
  void StageClearCoroutine();
  engine::Routine StageClearIE();

  // The scene a cleared stage hands over to: the next one, or the main screen after stage 4.
  static int NextSceneAfterClear(int StageIndex);

 private:
  // Tutorial_Starts without the soldier-on-stage rule (the fortress start-up's panel).
  static void _showTutorial(const std::string& TutorialStepString);
  // Turns the camera's rotation x and changes its orthographic size together at a fixed
  // rate in direction (+1 wider, -1 narrower), until either reaches its bound.
  engine::Routine _cameraViewIE(float angle, float size, float direction);
};

}  // namespace game
