// The stage manager's set-up and frame step: what it reads and resets at creation, the
// soldier's placement, the camera and front position run, the triggers and the grenade
// pointer that follow the soldier, the wake-up passes and the camera moves.
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "stage_test_world.h"

namespace {

using game::ST_Manager;
using game::Tarvo_GameManager;
using game::testing::StageTestWorld;

// The match is on the whole log entry, not a part of it, so an expected line must repeat the
// logged text exactly, odd spacing included.
bool logged(const CapturedLog& log, const std::string& line) {
  return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}

// A stage with the movement tutorial already seen, so the run starts right after placement.
class StageSetupTest : public ::testing::Test {
 protected:
  // The flag is set here because the stage member's constructor has just put the statics back to
  // their defaults. Each test then calls load itself, so it can still change statics before the
  // stage is created.
  void SetUp() override { Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true; }
  StageTestWorld stage;
  CapturedLog log;
};

struct DifficultyCase {
  int scene;
  float difficulty;
};

// GoogleTest finds this by argument type and uses it to show the failing scene instead of the raw
// bytes of the struct.
void PrintTo(const DifficultyCase& c, std::ostream* out) { *out << "scene " << c.scene; }

class StageDifficultyTest : public StageSetupTest, public ::testing::WithParamInterface<DifficultyCase> {};

// The starting difficulty of 7 differs from every expected value, the fortress's 1.0 included, so
// a match proves that loading the scene wrote it.
TEST_P(StageDifficultyTest, ReadsTheSceneAndSetsItsDifficulty) {
  ST_Manager::DifficultyLevel = 7.0f;
  stage.load(GetParam().scene);
  EXPECT_EQ(ST_Manager::CurrentStageBuildIndex, GetParam().scene);
  EXPECT_EQ(ST_Manager::CurrentStageName, stage.world.active_scene_name());
  EXPECT_FLOAT_EQ(ST_Manager::DifficultyLevel, GetParam().difficulty);
  // The name and the text are joined without a space, so scene 1 logs "STAGE 1is been loaded". The
  // index line below is built the same way and ends in "is1".
  EXPECT_TRUE(logged(log, ST_Manager::CurrentStageName + "is been loaded"));
  EXPECT_TRUE(logged(log, "Index Build is" + std::to_string(GetParam().scene)));
}

// Scene 0 is left out because its builder is empty and creates no stage manager.
INSTANTIATE_TEST_SUITE_P(Stages, StageDifficultyTest,
                         ::testing::Values(DifficultyCase{1, 0.8f}, DifficultyCase{2, 1.1f}, DifficultyCase{3, 1.25f},
                                           DifficultyCase{4, 1.5f}, DifficultyCase{5, 1.0f}));

// Statics outlive a scene, so every one set here gets a value that differs from the one expected
// after the load. A field the set-up forgot to reset would keep its stale value and fail.
TEST_F(StageSetupTest, CreationResetsWhatAnEarlierStageLeftBehind) {
  ST_Manager::CameraNormalSpeed = 12.0f;
  ST_Manager::CamChangePosition_switcher = -1;
  ST_Manager::CameraIsMoving = true;
  ST_Manager::CamBlockIsBeenHit = true;
  ST_Manager::Player01IsOnStage = true;
  ST_Manager::GateIsOnStage = true;
  ST_Manager::StageIsRunning = false;
  stage.load(2);
  EXPECT_FLOAT_EQ(ST_Manager::CameraNormalSpeed, 9.0f);
  EXPECT_EQ(ST_Manager::CamChangePosition_switcher, 1);
  EXPECT_FALSE(ST_Manager::CameraIsMoving);
  EXPECT_FALSE(ST_Manager::CamBlockIsBeenHit);
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  EXPECT_FALSE(ST_Manager::GateIsOnStage);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  // The scene builder puts the barrier at x = 3, so finding it at -5.6 shows that creation moved
  // it.
  EXPECT_FLOAT_EQ(stage.object(ST_Manager::PlayerEndBarrier)->position().x, -5.6f);
  EXPECT_FALSE(stage.object(ST_Manager::GrenadePointer)->active_self());
  EXPECT_EQ(stage.stage()._ST_ManagersInstance, stage.managers().id());
}

// The first load consumes the first-run flag. The log is emptied before the second load, so the
// last check sees what stage 2 logged and not the line left by stage 1.
TEST_F(StageSetupTest, TheFirstStageOfANewRunResetsThePowerOnce) {
  Tarvo_GameManager::PlaysArcadeFirstRun();
  stage.load(1);
  EXPECT_FALSE(Tarvo_GameManager::IsArcadeFirstRun);
  EXPECT_TRUE(logged(log, "ArcadeFirst run set to FALSE and Power setting"));
  log.lines.clear();
  stage.load(2);
  EXPECT_FALSE(logged(log, "ArcadeFirst run set to FALSE and Power setting"));
}

// Both loads happen in one world on purpose: stage 3 leaves the three flags true, so the fortress
// has to clear them rather than find them false.
TEST_F(StageSetupTest, ArcadeStagesMakeTheirAchievementsAvailableAndTheFortressNone) {
  stage.load(3);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available);
  stage.load(5);
  EXPECT_FALSE(Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available);
  EXPECT_FALSE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  EXPECT_FALSE(Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available);
}

// The camera, the front position and the soldier run together, by one distance a frame.
TEST_F(StageSetupTest, TheSoldierArrivesAfterFiveSecondsAndTheRunGoesAtNineUnitsASecond) {
  // 4.9 seconds is 294 frames, just short of the arrival. The loop then goes frame by frame, at
  // most 12 times, and stops on the very frame of the placement, so the positions read below are
  // the ones from before the run has moved anything.
  stage.load(1);
  stage.seconds(4.9f);
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  for (int frame = 0; frame < 12 && !ST_Manager::Player01IsOnStage; ++frame) stage.frames(1);
  ASSERT_TRUE(ST_Manager::Player01IsOnStage);
  engine::SceneObject* soldier = stage.object(ST_Manager::Player01);
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->name(), "Player(Clone)");
  EXPECT_EQ(soldier->parent(), stage.object(ST_Manager::Player01Holder));
  // The template stands at x = 0, so -8.7 comes from the placement, while the depth is carried
  // over from the template.
  EXPECT_FLOAT_EQ(soldier->position().x, -8.7f);
  EXPECT_FLOAT_EQ(soldier->position().z, -6.0f);  // the template's y and z
  EXPECT_TRUE(ST_Manager::CameraIsMoving);

  const float camera_x = stage.camera()->position().x;
  const float front = ST_Manager::PlayerFrontPosition;
  stage.seconds(2.0f);
  // Forward is towards negative x: two seconds at 9 units a second take 18 off the camera, the
  // front position and the soldier alike. The tolerance covers rounding summed over 120 frames.
  EXPECT_NEAR(stage.camera()->position().x, camera_x - 18.0f, 1e-3f);
  EXPECT_NEAR(ST_Manager::PlayerFrontPosition, front - 18.0f, 1e-3f);
  EXPECT_NEAR(soldier->position().x, -8.7f - 18.0f, 1e-3f);
  // The triggers follow before the run moves on, so they stand where the front and the soldier
  // were a frame ago.
  const float last_run = 9.0f * game::testing::kStep;
  // One frame's run is 9 / 60 = 0.15. With the soldier at -26.7 the back trigger is therefore
  // expected at -26.7 + 0.15 + 80 = 53.45. The front trigger and the end barrier are measured from
  // the front position, the back trigger from the soldier.
  const float last_front = ST_Manager::PlayerFrontPosition + last_run;
  EXPECT_NEAR(stage.object(ST_Manager::StageTriggerFront)->position().x, last_front - 120.0f, 1e-3f);
  EXPECT_NEAR(stage.object(ST_Manager::StageTriggerBack)->position().x, soldier->position().x + last_run + 80.0f,
              1e-3f);
  EXPECT_NEAR(stage.object(ST_Manager::PlayerEndBarrier)->position().x, last_front + 21.0f, 1e-3f);
}

// 5.5 seconds is past the placement, so the run is already under way when it is stopped. Pointer
// tracking is switched on as well, to show that a stopped stage holds the pointer too. The
// comparisons are exact because no distance may be added at all, not even a tiny one.
TEST_F(StageSetupTest, NothingMovesWhileTheStageIsStopped) {
  stage.load(1);
  stage.seconds(5.5f);
  ST_Manager::StageIsRunning = false;
  ST_Manager::GrenadePointer_isTracking = true;
  const float camera_x = stage.camera()->position().x;
  const float front = ST_Manager::PlayerFrontPosition;
  const float soldier_x = stage.object(ST_Manager::Player01)->position().x;
  const float trigger_x = stage.object(ST_Manager::StageTriggerFront)->position().x;
  const glm::vec3 pointer = stage.object(ST_Manager::GrenadePointer)->position();
  stage.seconds(1.0f);
  EXPECT_EQ(stage.camera()->position().x, camera_x);
  EXPECT_EQ(ST_Manager::PlayerFrontPosition, front);
  EXPECT_EQ(stage.object(ST_Manager::Player01)->position().x, soldier_x);
  EXPECT_EQ(stage.object(ST_Manager::StageTriggerFront)->position().x, trigger_x);
  EXPECT_EQ(stage.object(ST_Manager::GrenadePointer)->position(), pointer);
}

// The gate is raised at 4.5 seconds, before the soldier arrives. The soldier is still placed and
// the front position still set to -8.7, but the placement does not start the camera.
TEST_F(StageSetupTest, APlacementWhileAGateStandsLeavesTheCameraStill) {
  stage.load(1);
  stage.seconds(4.5f);
  ST_Manager::GateIsOnStage = true;
  const float camera_x = stage.camera()->position().x;
  stage.seconds(1.5f);
  EXPECT_TRUE(ST_Manager::Player01IsOnStage);
  EXPECT_FALSE(ST_Manager::CameraIsMoving);
  EXPECT_FLOAT_EQ(ST_Manager::PlayerFrontPosition, -8.7f);
  EXPECT_EQ(stage.camera()->position().x, camera_x);
}

// Both running flags are forced to true, so what keeps everything still is the fortress itself and
// not a stopped stage or a resting camera. The soldier stands at x = 0 here instead of the arcade
// entry at -8.7.
TEST_F(StageSetupTest, TheFortressNeverRunsTheCameraNorMovesTheTriggers) {
  stage.load(5);
  stage.seconds(6.0f);
  ASSERT_TRUE(ST_Manager::Player01IsOnStage);
  ST_Manager::StageIsRunning = true;  // as if the fortress tutorial were closed
  ST_Manager::CameraIsMoving = true;
  const float camera_x = stage.camera()->position().x;
  const float front_x = stage.object(ST_Manager::StageTriggerFront)->position().x;
  stage.seconds(1.0f);
  EXPECT_FLOAT_EQ(stage.object(ST_Manager::Player01)->position().x, 0.0f);
  EXPECT_EQ(stage.camera()->position().x, camera_x);
  EXPECT_EQ(stage.object(ST_Manager::StageTriggerFront)->position().x, front_x);
  EXPECT_FLOAT_EQ(stage.object(ST_Manager::PlayerEndBarrier)->position().x, -5.6f);
}

TEST_F(StageSetupTest, TheGrenadePointerStandsAheadOfTheSoldierWhileTracking) {
  stage.load(1);
  stage.seconds(5.5f);
  // Showing the pointer and tracking with it are separate switches: this call makes it visible,
  // and the flag set below makes it follow.
  ST_Manager::GrenadePointer_ON();
  engine::SceneObject* pointer = stage.object(ST_Manager::GrenadePointer);
  EXPECT_TRUE(pointer->active_self());
  ST_Manager::GrenadePointer_isTracking = true;
  stage.frames(1);
  const glm::vec3 soldier = stage.object(ST_Manager::Player01)->position();
  // Placed before the run moves on: 68 ahead of where the soldier stood a frame ago.
  EXPECT_NEAR(pointer->position().x, soldier.x + 9.0f * game::testing::kStep - 68.0f, 1e-4f);
  // The height is the pointer's own constant, while the depth is copied from the soldier.
  EXPECT_FLOAT_EQ(pointer->position().y, -0.6f);
  EXPECT_FLOAT_EQ(pointer->position().z, soldier.z);
  ST_Manager::GrenadePointer_OFF();
  EXPECT_FALSE(pointer->active_self());
}

TEST_F(StageSetupTest, TheArcadeWakeUpPassClearsBehindAndWakesTheFirst120UnitsAhead) {
  // Building a second world resets the statics again, which is why the tutorial flag that SetUp
  // had set must be set once more on the next line.
  StageTestWorld ahead(-100.0f);  // entry point r = -100
  Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
  ahead.load(1);
  // The positions straddle the limits. An enemy exactly at the entry point is removed; one 119
  // units ahead wakes, and one at exactly 120 does not, so that limit is exclusive.
  auto& at_entry = ahead.lay<game::Enemy_Behaviour>("Enemy", -100.0f);
  auto& near = ahead.lay<game::Enemy_Behaviour>("Enemy", -219.0f);
  auto& far = ahead.lay<game::Enemy_Behaviour>("Enemy", -220.0f);
  auto& obstacle_behind = ahead.lay<game::Obstacle_Behaviour>("Obstacle", -99.0f);
  auto& obstacle_near = ahead.lay<game::Obstacle_Behaviour>("Obstacle", -150.0f);
  // Scenery is given 60 units of grace behind the entry point: -100 + 60 = -40 is removed, -41 is
  // kept.
  auto& scenery_kept = ahead.lay<game::Atrezzo_Behaviour>("Atrezzo", -41.0f);
  auto& scenery_gone = ahead.lay<game::Atrezzo_Behaviour>("Atrezzo", -40.0f);
  engine::SceneObject& reward = ahead.world.create_object("Reward");
  reward.set_tag("Reward");
  reward.set_position({-100.0f, 0.0f, 0.0f});
  // The renderers start disabled, so finding them enabled afterwards shows that the pass switched
  // them on.
  for (engine::Component* c :
       {static_cast<engine::Component*>(&obstacle_near), static_cast<engine::Component*>(&scenery_kept)}) {
    c->object().add<engine::MeshRenderer>().set_enabled(false);
  }
  // The ids are taken while the objects still exist, because the references must not be used once
  // the pass has destroyed them.
  const engine::ObjectId gone[] = {at_entry.object().id(), obstacle_behind.object().id(), scenery_gone.object().id(),
                                   reward.id()};
  // 4.1 seconds lets the pass happen but ends before the soldier's arrival, so no run has yet
  // brought the far enemy within reach.
  ahead.seconds(4.1f);
  for (engine::ObjectId id : gone) EXPECT_FALSE(ahead.world.alive(id));
  EXPECT_TRUE(near.isShooting);
  EXPECT_FALSE(far.isShooting);
  EXPECT_TRUE(obstacle_near.object().get<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(scenery_kept.object().get<engine::MeshRenderer>()->enabled());
}

TEST_F(StageSetupTest, CameraSwaysAlternateInDirection) {
  stage.load(1);
  engine::SceneObject& camera = *stage.camera();
  const glm::vec3 euler = camera.local_euler();
  const float z = camera.position().z;
  stage.stage().CameraChangePosition();
  stage.seconds(3.0f);
  EXPECT_EQ(ST_Manager::CamChangePosition_switcher, -1);
  EXPECT_NEAR(camera.local_euler().x, euler.x + 2.5f, 0.05f);
  EXPECT_NEAR(camera.local_euler().y, euler.y + 2.5f, 0.05f);
  EXPECT_NEAR(camera.position().z, z - 2.5f, 0.05f);
  stage.stage().CameraChangePosition();
  stage.seconds(3.0f);
  EXPECT_NEAR(camera.local_euler().x, euler.x, 0.05f);
  EXPECT_NEAR(camera.position().z, z, 0.05f);
}

// Angle and size change at the same pace and the view ends as soon as either reaches its bound.
// For the machine gun the angle has 3 to go (29 to 26) and the size 12 (46 to 34), so the angle
// ends it and the size stops at 43. The way back is 3 for both. The tolerance allows for the last
// frame's step.
TEST_F(StageSetupTest, MachinegunAndRifleViewsStopAtTheirFirstBound) {
  stage.load(5);
  engine::SceneObject& placement = *stage.camera();
  engine::Camera& camera = *placement.get<engine::Camera>();
  stage.stage().Camera_RifleGetsActive_Position();  // already at 29 / 46: nothing
  stage.frames(5);
  EXPECT_FLOAT_EQ(placement.local_euler().x, 29.0f);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 46.0f);
  stage.stage().Camera_MachinegunGetsActive_Position();
  stage.seconds(2.0f);
  EXPECT_NEAR(placement.local_euler().x, 26.0f, 0.08f);
  EXPECT_NEAR(camera.orthographic_size, 43.0f, 0.08f);
  EXPECT_EQ(placement.local_euler().z, 0.0f);
  stage.stage().Camera_RifleGetsActive_Position();
  stage.seconds(2.0f);
  EXPECT_NEAR(placement.local_euler().x, 29.0f, 0.08f);
  EXPECT_NEAR(camera.orthographic_size, 46.0f, 0.08f);
}

TEST_F(StageSetupTest, AViewStartedAtItsBoundChangesNothing) {
  stage.load(5);
  engine::SceneObject& placement = *stage.camera();
  engine::Camera& camera = *placement.get<engine::Camera>();
  // The roll of 3 is a marker: comparing the whole vector shows that a view ending at once leaves
  // even the unrelated axes as they were.
  placement.set_local_euler({26.0f, -90.0f, 3.0f});  // the machine-gun angle already reached
  stage.stage().Camera_MachinegunGetsActive_Position();
  stage.frames(10);
  EXPECT_EQ(placement.local_euler(), glm::vec3(26.0f, -90.0f, 3.0f));
  EXPECT_FLOAT_EQ(camera.orthographic_size, 46.0f);
  placement.set_local_euler({27.0f, -90.0f, 0.0f});
  // Here the angle is still 1 short of its bound, yet the size alone is enough to stop the view.
  camera.orthographic_size = 34.0f;  // the machine-gun size reached: the bound met first ends it
  stage.stage().Camera_MachinegunGetsActive_Position();
  stage.frames(10);
  EXPECT_FLOAT_EQ(placement.local_euler().x, 27.0f);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 34.0f);
  camera.orthographic_size = 46.0f;  // the rifle size reached
  stage.stage().Camera_RifleGetsActive_Position();
  stage.frames(10);
  EXPECT_FLOAT_EQ(placement.local_euler().x, 27.0f);
  // The start is logged even when the view has nothing left to change.
  EXPECT_TRUE(logged(log, "Camera rifle starts Coroutine"));
}

// Two calls raise the reset speed of 9 to 12. The value is static, so it stays raised until the
// next stage creation puts it back to 9.
TEST_F(StageSetupTest, EachDestroyedGateRunsTheCameraFaster) {
  stage.load(1);
  stage.stage().CameraSpeedIncreases();
  stage.stage().CameraSpeedIncreases();
  EXPECT_FLOAT_EQ(ST_Manager::CameraNormalSpeed, 12.0f);
}

}  // namespace
