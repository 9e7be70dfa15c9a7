/*
 * Runs one stage from load to clear: the creation step looks up the scene's objects and resets
 * shared statics, the start step launches the arcade or fortress start-up routine, and the frame
 * step moves the camera, front position and soldier together. Forward is toward smaller x, so
 * distances ahead are subtracted and distances behind are added. The stage state is held in
 * statics, so the boss trigger, blockers and tutorial code can reach it without an instance.
 * StageIsRunning and Player01IsOnStage gate the frame step, and the timed routines change them
 * around their waits.
 */
#include "game/stage/ST_Manager.h"

#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/operations.h"
#include "engine/render/camera.h"
#include "engine/start_routine_on.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/name_holds.h"
#include "game/common/stage_managers.h"
#include "game/common/static_fields.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/BossGoldRewarding_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/resources/scenario_prefab.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kArcadeEntryX = -8.7f;
constexpr float kEndBarrierStartX = -5.6f;
constexpr float kFrontTriggerAhead = 120.0f;
constexpr float kBackTriggerBehind = 80.0f;
constexpr float kEndBarrierBehind = 21.0f;
constexpr float kWakeAhead = 120.0f;
constexpr float kScenerySpared = 60.0f;
constexpr float kCameraSpeedStep = 1.5f;
constexpr float kSwaySeconds = 2.5f;
constexpr float kViewRate = 4.5f;  // degrees and size units per second
constexpr float kMachinegunViewAngle = 26.0f;
constexpr float kMachinegunViewSize = 34.0f;
constexpr float kRifleViewAngle = 29.0f;
constexpr float kRifleViewSize = 46.0f;
constexpr float kPointerHeight = -0.6f;
constexpr int kMainScreenScene = 0;

// Sets only the world x of an object, keeping its y and z.
void set_x(engine::SceneObject* object, float x) {
  // A null object is ignored, so callers can pass resolved() straight in even when the id no
  // longer leads to an object.
  if (!object) return;
  glm::vec3 position = object->position();
  position.x = x;
  object->set_position(position);
}

// Looks through the object's children for the camera part, and hands a null object back as a null
// camera.
engine::Camera* camera_of(engine::SceneObject* object) {
  return object ? object->get_in_children<engine::Camera>() : nullptr;
}

// Removes the tagged objects at or past x = cleared_from and wakes (through wakes) those
// between woken_after and there.
template <class Part>
void clear_and_wake(engine::World& world, const char* tag, float cleared_from, float woken_after,
                    void (Part::*wakes)()) {
  // With cleared_from 0 and woken_after -120, an object at 0 or 5 is removed, one at -50 is woken,
  // and one at -120 or further ahead is left asleep.
  for (engine::SceneObject* object : world.find_all_with_tag(tag)) {
    const float x = object->position().x;
    if (x >= cleared_from) {
      world.remove(*object);
    } else if (x > woken_after) {
      // The tag alone is not enough to wake an object: one without the expected part stays as it
      // is.
      if (Part* part = object->get<Part>()) (part->*wakes)();
    }
  }
}

// Whether value, moving in direction (+1 up, -1 down), has yet to reach bound.
bool short_of(float value, float bound, float direction) { return direction > 0.0f ? value < bound : value > bound; }

void play_fanfare() {
  AUD_Manager::PlayStageSound("Fanfare_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.08f, 0.0f, 0.0f);
}

}  // namespace

void ST_Manager::reflect(engine::FieldVisitor& fields) { fields.field("xPos_PlayerRespawn", xPos_PlayerRespawn); }

const engine::Operations& ST_Manager::operations() const {
  // The table is a function-local static, built on the first call and shared by every instance. A
  // method renamed in the class needs its entry here kept in step.
  static const auto table = engine::Operations::of<ST_Manager>({
      {"CameraSpeedIncreases", &ST_Manager::CameraSpeedIncreases},
      {"CameraChangePosition", &ST_Manager::CameraChangePosition},
      {"Camera_MachinegunGetsActive_Position", &ST_Manager::Camera_MachinegunGetsActive_Position},
      {"Camera_RifleGetsActive_Position", &ST_Manager::Camera_RifleGetsActive_Position},
      {"PlayerGetsToFrontPosition", &ST_Manager::PlayerGetsToFrontPosition},
      {"Starts_GoldRewarding_while_boss_fight", &ST_Manager::Starts_GoldRewarding_while_boss_fight},
      {"BossDies", &ST_Manager::BossDies},
      {"Arcade_PlayerDown", &ST_Manager::Arcade_PlayerDown},
      {"ArcadeContinues", &ST_Manager::ArcadeContinues},
      {"StageClearCoroutine", &ST_Manager::StageClearCoroutine},
  });
  return table;
}

// With the fortress at index 5, clearing stage 3 gives 4, while clearing stage 4 gives 5 and so
// returns to scene 0. The fortress is never entered by clearing an arcade stage.
int ST_Manager::NextSceneAfterClear(int StageIndex) {
  const int next = StageIndex + 1;
  return next >= Tarvo_GameManager::FortressStageIndex ? kMainScreenScene : next;
}

// --- Creation, start and frame steps ----------------------------------------------------

void ST_Manager::on_create() {
  if (Tarvo_GameManager::IsArcadeFirstRun) {
    engine::log("ArcadeFirst run set to FALSE and Power setting");
    UI_Manager::_loading_PowerUI();
    Player_Manager::_starts_PowerParameters();
    Tarvo_GameManager::IsArcadeFirstRun = false;
  }
  // The managers' id is stored first because the routines later reach the UI, audio and player
  // managers through it. The scene index must also be known before anything asks which kind of
  // stage this is.
  _loading_StageManagersInstance();
  _loading_PlayerIsNotOnStage();
  _loading_StageParameters();
  _loading_StageTriggersAndLimits();
  _loading_StageHolders();
  _loading_CameraParameters();
  _loading_GrenadePointer();
  _loading_Tutorial_Parameters();
}

void ST_Manager::on_start() {
  // Both routines begin with a wait, so the boss and gate flags cleared below are settled before
  // any enemy wakes and can report a gate.
  if (!is_fortress_stage()) {
    start_routine(ARCADE_Stages_InitializationIE());
  } else {
    start_routine(FORTRESS_Stage_InitializationIE());
  }
  _start_BossIsNotOnStage();
  _start_GateIsNotOnStage();
}

void ST_Manager::on_update() {
  // While a tutorial panel or the down menu holds the stage, this return freezes the triggers, the
  // pointer, the camera and the soldier's forced advance together.
  if (!StageIsRunning) return;
  if (Player01IsOnStage) {
    // The triggers are placed before this frame's run is applied, so they follow positions from
    // the end of the previous step.
    _stg_triggersTracking();
    _grenadePointer_Tracking();
  }
  if (CameraIsMoving && Player01IsOnStage && !is_fortress_stage()) {
    // At the starting speed of 9, a frame of 0.02 s gives a run of 0.18. Sharing that one value
    // keeps the soldier from drifting against the camera.
    const float run = CameraNormalSpeed * delta_time();
    _cameraTracking(run);
    _playerFrontPosition_Tracking(run);
    _playerCamVertForcedMovement(run);
  }
}

void ST_Manager::_loading_StageManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void ST_Manager::_loading_PlayerIsNotOnStage() { Player01IsOnStage = false; }

void ST_Manager::_loading_StageParameters() {
  // The scene this manager came with: a stage loaded on top of another scene is not yet the
  // active one when it is built.
  CurrentStage = object().scene_index();
  CurrentStageName = world().scene_name(CurrentStage);
  CurrentStageBuildIndex = CurrentStage;
  GateIsOnStage = false;
  // A camera blocker hit, or a run going on, in the stage left behind does not carry over.
  CamBlockIsBeenHit = false;
  CameraIsMoving = false;
  StageIsWon = false;
  engine::log(CurrentStageName + "is been loaded");
  engine::log("Index Build is" + std::to_string(CurrentStageBuildIndex));
  switch (CurrentStageBuildIndex) {
    case 1:
      DifficultyLevel = 0.8f;
      break;
    case 2:
      DifficultyLevel = 1.1f;
      break;
    case 3:
      DifficultyLevel = 1.25f;
      break;
    case 4:
      DifficultyLevel = 1.5f;
      break;
    // A scene that is neither an arcade stage nor the fortress, such as the main screen, leaves
    // DifficultyLevel at whatever it was before.
    default:
      if (is_fortress_stage()) DifficultyLevel = 1.0f;
      break;
  }
  // The three arcade achievements can be earned from the start of each arcade stage.
  const bool arcade = CurrentStageBuildIndex >= 1 && CurrentStageBuildIndex < Tarvo_GameManager::FortressStageIndex;
  // The call is made with false too, so the fortress and the main screen switch off what an
  // earlier arcade stage had left available.
  Tarvo_GameManager::_sets_Arcade_Achivements_Availability(arcade);
}

void ST_Manager::_loading_StageTriggersAndLimits() {
  StageTriggerFront = found_with_tag("StageTriggerFront");
  StageTriggerBack = found_with_tag("StageTriggerBack");
  PlayerEndBarrier = found_by_name("PlayerEndBarrier");
  // The barrier waits here until a soldier is placed; from then on, in arcade stages, the frame
  // step keeps it behind the front position.
  set_x(resolved(PlayerEndBarrier), kEndBarrierStartX);
}

void ST_Manager::_loading_StageHolders() {
  EnemiesAndObstaclesHolder = found_with_tag("EnemiesAndObstaclesHolder");
  ShotsHolder = found_with_tag("ShotsHolder");
  RewardsHolder = found_with_tag("RewardsHolder");
  Player01Holder = found_with_tag("Player01Holder");
}

void ST_Manager::_loading_CameraParameters() {
  MainCamera = found_by_name("MAIN_CAMERA");
  MainCameraRT = MainCamera;
  CameraNormalSpeed = kCameraStartSpeed;
  // Restarting at 1 makes the first sway of each stage go the same way, whatever the last stage
  // ended on.
  CamChangePosition_switcher = 1;
}

void ST_Manager::_loading_GrenadePointer() {
  GrenadePointer = found_by_name("GrenadePointer");
  GrenadePointer_offset = 68.0f;
  // GrenadePointer_OFF works on the stored id, so the lookup has to come first.
  GrenadePointer_OFF();
}

void ST_Manager::_loading_Tutorial_Parameters() { StageIsRunning = true; }

void ST_Manager::_start_BossIsNotOnStage() { BossIsOnStage = false; }

void ST_Manager::_start_GateIsNotOnStage() { GateIsOnStage = false; }

void ST_Manager::_stg_triggersTracking() {
  if (is_fortress_stage()) return;
  // With the front position at -50 and the soldier at -40, the front trigger goes to -170, the
  // back trigger to 40 and the end barrier to -29. The back trigger follows the soldier himself;
  // the other two follow the front position, which he can stray from.
  set_x(resolved(StageTriggerFront), PlayerFrontPosition - kFrontTriggerAhead);
  if (const engine::SceneObject* soldier = resolved(Player01)) {
    set_x(resolved(StageTriggerBack), soldier->position().x + kBackTriggerBehind);
  }
  set_x(resolved(PlayerEndBarrier), PlayerFrontPosition + kEndBarrierBehind);
}

void ST_Manager::_grenadePointer_Tracking() {
  if (!GrenadePointer_isTracking) return;
  engine::SceneObject* pointer = resolved(GrenadePointer);
  const engine::SceneObject* soldier = resolved(Player01);
  if (!pointer || !soldier) return;
  const glm::vec3 at = soldier->position();
  // The pointer keeps a fixed lead and height but copies the soldier's z: with him at x = -20 and
  // an offset of 68 it sits at x = -88.
  pointer->set_position({at.x - GrenadePointer_offset, kPointerHeight, at.z});
}

void ST_Manager::_cameraTracking(float run) {
  if (engine::SceneObject* camera = resolved(MainCamera)) set_x(camera, camera->position().x - run);
}

void ST_Manager::_playerFrontPosition_Tracking(float run) { PlayerFrontPosition -= run; }

void ST_Manager::_playerCamVertForcedMovement(float run) {
  if (engine::SceneObject* soldier = resolved(Player01)) set_x(soldier, soldier->position().x - run);
}

void ST_Manager::Player01Initialization(float x) {
  // The template is checked before any state changes. On failure Player01IsOnStage is left alone,
  // so nothing here tells the frame step that a soldier has arrived.
  const engine::SceneObject* prefab = world().resolve(scenario_prefab("Player"));
  if (!prefab) {
    engine::warn("ST_Manager: the registry holds no \"Player\" template; no soldier placed");
    return;
  }
  engine::SceneObject& soldier = world().instantiate(*prefab, resolved(Player01Holder));
  // The id is stored before the flag is raised, since the frame step resolves Player01 as soon as
  // the flag allows it.
  Player01 = soldier.id();
  set_x(&soldier, x);
  // The front position restarts from where the soldier really stands, so after a continue the
  // triggers and barrier line up with the new soldier.
  PlayerFrontPosition = soldier.position().x;
  Player01IsOnStage = true;
  // A soldier placed before a standing gate must not set the camera off; GateGetsDestroyed starts
  // the run again once the gate falls.
  if (!GateIsOnStage) CameraIsMoving = true;
  // Gold that landed on exactly 1000 while no soldier was on the stage is his now.
  if (auto* player = part_of<Player_Manager>(_ST_ManagersInstance)) player->_checkGoldStatus();
}

void ST_Manager::_Activates_Arcade_Scenario_Elements() {
  const float r = xPos_PlayerRespawn;
  // With the respawn point at -50, enemies and obstacles at -50 or behind are removed and those
  // between -170 and -50 wake. Scenery is spared for another 60 units behind, up to x = 10,
  // because it can still be in view there.
  clear_and_wake(world(), "Enemy", r, r - kWakeAhead, &Enemy_Behaviour::EnemyGetsActive);
  clear_and_wake(world(), "Obstacle", r, r - kWakeAhead, &Obstacle_Behaviour::ObstacleGetsActive);
  clear_and_wake(world(), "Atrezzo", r + kScenerySpared, r - kWakeAhead, &Atrezzo_Behaviour::AtrezzoGetsActive);
  for (engine::SceneObject* reward : world().find_all_with_tag("Reward")) {
    if (reward->position().x >= r) world().remove(*reward);
  }
}

// Nothing is removed by position here, as the fortress has no camera run: every obstacle and piece
// of scenery wakes at once.
void ST_Manager::_Activates_Fortress_Scenario_Elements() {
  for (engine::SceneObject* obstacle : world().find_all_with_tag("Obstacle")) {
    if (auto* behaviour = obstacle->get<Obstacle_Behaviour>()) behaviour->ObstacleGetsActive();
  }
  for (engine::SceneObject* scenery : world().find_all_with_tag("Atrezzo")) {
    if (auto* behaviour = scenery->get<Atrezzo_Behaviour>()) behaviour->AtrezzoGetsActive();
  }
}

void ST_Manager::CameraSpeedIncreases() { CameraNormalSpeed += kCameraSpeedStep; }

void ST_Manager::CameraChangePosition() {
  // The sign flips before the routine starts. From the initial 1 the first sway runs with -1, and
  // the next with 1, which brings the camera back by about the same amount.
  CamChangePosition_switcher = -CamChangePosition_switcher;
  start_routine(CameraChangePositionIE());
}

engine::Routine ST_Manager::CameraChangePositionIE() {
  float counter = 0.0f;
  do {
    engine::log("Camera changing Position");
    const float dt = delta_time();
    // Time is counted before the check at the loop's end, so at least one step is made. At one
    // unit per second the whole sway turns x and y by about 2.5 degrees and shifts z by about 2.5
    // units.
    counter += dt;
    const float s = static_cast<float>(CamChangePosition_switcher);
    if (engine::SceneObject* camera = resolved(MainCameraRT)) {
      const glm::vec3 euler = camera->local_euler();
      camera->set_local_euler({euler.x - dt * s, euler.y - dt * s, euler.z});
      glm::vec3 position = camera->position();
      position.z += dt * s;
      camera->set_position(position);
    }
    co_await engine::next_frame();
  } while (counter <= kSwaySeconds);
}

void ST_Manager::Camera_MachinegunGetsActive_Position() { start_routine(Camera_MachinegunActive_PositionIE()); }

engine::Routine ST_Manager::Camera_MachinegunActive_PositionIE() {
  // This is a plain function, not a coroutine: it hands back the routine that _cameraViewIE makes,
  // and the caller starts it.
  return _cameraViewIE(kMachinegunViewAngle, kMachinegunViewSize, -1.0f);
}

void ST_Manager::Camera_RifleGetsActive_Position() {
  start_routine(Camera_RifleGetsActive_PositionIE());
  engine::log("Camera rifle starts Coroutine");
}

engine::Routine ST_Manager::Camera_RifleGetsActive_PositionIE() {
  return _cameraViewIE(kRifleViewAngle, kRifleViewSize, 1.0f);
}

engine::Routine ST_Manager::_cameraViewIE(float angle, float size, float direction) {
  for (;;) {
    // Both objects are resolved afresh each frame, so the move ends quietly if the camera goes
    // away between frames.
    engine::SceneObject* placement = resolved(MainCameraRT);
    engine::Camera* camera = camera_of(resolved(MainCamera));
    if (!placement || !camera) co_return;
    const glm::vec3 euler = placement->local_euler();
    // Going down from angle 29 and size 46 toward 26 and 34, the angle arrives first, after 3
    // degrees or about 0.67 s, and the size rests near 43.
    if (!short_of(euler.x, angle, direction) || !short_of(camera->orthographic_size, size, direction)) co_return;
    const float step = direction * kViewRate * delta_time();
    placement->set_local_euler({euler.x + step, euler.y, 0.0f});
    // Angle and size take the same step, and neither is clamped, so the last step can pass its
    // bound slightly: at 0.02 s a step is 0.09.
    camera->orthographic_size += step;
    co_await engine::next_frame();
  }
}

void ST_Manager::GrenadePointer_ON() { show(GrenadePointer, true); }

void ST_Manager::GrenadePointer_OFF() { show(GrenadePointer, false); }

void ST_Manager::GateGetsOnStage() { GateIsOnStage = true; }

void ST_Manager::CameraBlockGetsHit() {
  // Without this check a blocker touched after its gate fell would stop the camera with no gate
  // left to restart it.
  if (!GateIsOnStage) {
    engine::log("Camera blocker reached with no gate standing: the run goes on");
    return;
  }
  CameraIsMoving = false;
  CamBlockIsBeenHit = true;
}

void ST_Manager::GateGetsDestroyed() {
  CameraIsMoving = true;
  // Clearing the flag lets a later blocker contact pass, and lets a newly placed soldier start the
  // camera.
  GateIsOnStage = false;
  CamBlockIsBeenHit = false;
}

// --- Stage flow --------------------------------------------------------------------------

engine::Routine ST_Manager::ARCADE_Stages_InitializationIE() {
  co_await engine::wait_seconds(4.0f);
  // Enemies wake a second before the soldier arrives, so a gate among them has time to report
  // itself before Player01Initialization decides whether the camera runs.
  _Activates_Arcade_Scenario_Elements();
  co_await engine::wait_seconds(1.0f);
  Player01Initialization(kArcadeEntryX);
  if (!Tarvo_GameManager::Tutorial_movement_isBeenPlayed) Tutorial_Starts("Movement");
  if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->GoEffect(3);
}

engine::Routine ST_Manager::FORTRESS_Stage_InitializationIE() {
  co_await engine::wait_seconds(1.0f);
  Player_Manager::_starts_PowerParameters();
  co_await engine::wait_seconds(3.0f);
  _Activates_Fortress_Scenario_Elements();
  co_await engine::wait_seconds(1.0f);
  // Shown at every fortress start, just before the soldier arrives.
  _showTutorial("Fortress");
  // No wait separates the panel from the placement, so the soldier is already on the stage when
  // the panel closes and Tutorial_Stops can resume play.
  Player01Initialization(0.0f);
}

void ST_Manager::Tutorial_Starts(const std::string& TutorialStepString) {
  if (!Player01IsOnStage) {
    // A panel closed under a down menu would resume the stage beneath it.
    engine::log("Tutorial " + TutorialStepString + " not shown: the soldier is off the stage");
    return;
  }
  _showTutorial(TutorialStepString);
}

void ST_Manager::_showTutorial(const std::string& TutorialStepString) {
  engine::World* world = engine::World::current();
  const auto found = RS_Manager::Tutorial_Dictionary.find(TutorialStepString);
  const engine::SceneObject* panel =
      world && found != RS_Manager::Tutorial_Dictionary.end() ? world->resolve(found->second) : nullptr;
  if (!panel) {
    // Without a panel there would be no OK button to resume the stage.
    engine::warn("Tutorial_Starts: the registry holds no tutorial panel \"" + TutorialStepString + "\"");
    return;
  }
  // The stage stops only after the panel has been found, and the played flags below are set only
  // for a panel really shown. "Fortress" matches none of them, so it leaves no mark.
  StageIsRunning = false;
  world->instantiate(*panel, world->resolve(UI_Manager::StageCanvas));
  play_fanfare();
  engine::log("Stage Stops for tutorial");
  if (TutorialStepString == "Movement") {
    Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
  } else if (TutorialStepString == "HitsCounter") {
    Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  } else if (TutorialStepString == "Grenade") {
    Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = true;
  } else if (TutorialStepString == "Gold") {
    Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
  } else if (TutorialStepString == "Power") {
    Tarvo_GameManager::Tutorial_power_isBeenPlayed = true;
  } else if (TutorialStepString == "EndBarrierEnemies") {
    Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed = true;
  }
}

void ST_Manager::Tutorial_Stops() {
  if (!Player01IsOnStage) {
    // The soldier fell while the panel was up (a hit in the frame that opened it): the stage
    // stays stopped for the down menu, or stays over after a clear.
    engine::log("Stage stays stopped after tutorial: the soldier is off the stage");
    return;
  }
  StageIsRunning = true;
  engine::log("Stage resumes after tutorial");
}

// Moves the soldier in one jump, changing x alone and keeping his place across the lane.
void ST_Manager::PlayerGetsToFrontPosition() { set_x(resolved(Player01), PlayerFrontPosition); }

void ST_Manager::Starts_GoldRewarding_while_boss_fight() {
  engine::log("Gold Rewarding while boss fight STARTED");
  if (engine::SceneObject* managers = resolved(_ST_ManagersInstance)) managers->add<BossGoldRewarding_Behaviour>();
}

void ST_Manager::BossDies() {
  BossIsOnStage = false;
  StageIsWon = true;
}

void ST_Manager::Arcade_PlayerDown() { start_routine(PlayerDownIE()); }

engine::Routine ST_Manager::PlayerDownIE() {
  // The soldier has fallen in this stage: "don't get killed" can no longer be earned here.
  Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available = false;
  if (auto* audio = part_of<AUD_Manager>(_ST_ManagersInstance)) audio->BackgroundMusic_DownsToHalf();
  // This routine does not stop the stage during the wait; it does so after asking for the menu.
  co_await engine::wait_seconds(1.0f);
  if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->PlayerDown_Arcade_MenuOpens();
  StageIsRunning = false;
}

void ST_Manager::ArcadeContinues() { start_routine(ArcadeContinuesIE()); }

engine::Routine ST_Manager::ArcadeContinuesIE() {
  UI_Manager::PopUpMinusArcadeCoin();
  play_fanfare();
  if (auto* audio = part_of<AUD_Manager>(_ST_ManagersInstance)) audio->BackgroundMusic_UpsToFull();
  co_await engine::wait_seconds(1.0f);
  Tarvo_GameManager::ArcadeCoins_new_value(-1);
  // Enemies are cleared before the new soldier is placed, so he does not arrive under the fire of
  // those that were shooting near the respawn point.
  _cleansUp_Active_Enemies();
  Player01Initialization(xPos_PlayerRespawn);
  engine::start_routine_on(part_of<Player_Manager>(_ST_ManagersInstance),
                           &Player_Manager::ArenalineBoxCollectedIEnumerator, 100.0f);
  // The stage resumes last, when the new soldier and front position are ready for the frame step.
  StageIsRunning = true;
}

void ST_Manager::_cleansUp_Active_Enemies() {
  // With the respawn point at -50 and cleanUp_dist 60 the limit is -110: a shooting enemy at -90
  // dies, while one at -115, or one not shooting, stays. There is no limit behind the soldier.
  const float limit = xPos_PlayerRespawn - cleanUp_dist;
  for (const char* tag : {"Enemy", "EnemySoldier"}) {
    for (engine::SceneObject* enemy : world().find_all_with_tag(tag)) {
      auto* behaviour = enemy->get<Enemy_Behaviour>();
      // A gate is the checkpoint the soldier must break himself: falling beside it does not
      // bring it down (nor pay its reward, report the checkpoint or restart the camera).
      if (name_holds(enemy->name(), "Gate")) continue;
      if (behaviour && behaviour->isShooting && enemy->position().x > limit) behaviour->EnemyDies();
    }
  }
}

void ST_Manager::StageClearCoroutine() { start_routine(StageClearIE()); }

engine::Routine ST_Manager::StageClearIE() {
  StageIsWon = true;
  Analytics_Manager::StageCleared(CurrentStageBuildIndex);
  Tarvo_GameManager::Saves_Arcade_Stage_status(CurrentStageBuildIndex);
  // PlayerDownIE clears this flag at the first fall, and a continue does not restore it; the next
  // arcade stage's creation step does.
  if (Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available) {
    engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::Achivement_AnnouncerIE,
                             "DON'T GET KILLED, ACHIEVED!");
    Tarvo_GameManager::Saves_Arcade_Achivements(CurrentStageBuildIndex, 0);
  }
  // Taking the soldier off the stage stops the frame step's tracking and keeps a closing tutorial
  // panel from resuming the stage.
  Player01IsOnStage = false;
  CameraIsMoving = false;
  show(Player01, false);
  UI_Manager::EffectToUI(RS_Manager::StageBlackEnding, RS_Manager::StageTextEnding, engine::ObjectId{},
                         Tarvo_GameManager::GameCanvas, Tarvo_GameManager::GameCanvas);
  AUD_Manager::PlayStageSound("Victory_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (auto* source = part_of<engine::AudioSource>(AUD_Manager::AudioBackGroundSpeaker)) source->volume = 0.0f;
  co_await engine::wait_seconds(1.5f);
  // The enemies stay visible for the first 1.5 s and are then hidden; the next scene loads 7 s
  // after the clear began.
  show(EnemiesAndObstaclesHolder, false);
  co_await engine::wait_seconds(5.5f);
  world().load_scene(NextSceneAfterClear(CurrentStageBuildIndex));
}

// Takes the same list the header passes to HEDGEROW_STATICS, so a static added there is covered in
// both places.
HEDGEROW_REGISTER_STATICS(ST_Manager, ST_MANAGER_STATICS)

}  // namespace game
