// The stage's trigger objects: the boss prelude, the stage end, the camera blocker and the
// behaviour that removes its own object. Only the soldier sets them off.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/physics/trigger_volume.h"
#include "game/player/Player01Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/BossPrelude_Trigger.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/Empty_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/stage/StageClear_Trigger.h"
#include "stage_test_world.h"

namespace {

using game::ScreenController_Manager;
using game::ST_Manager;
using game::Tarvo_GameManager;
using game::testing::StageTestWorld;

// An arcade stage with the soldier placed, running, the pad held.
class StageTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the load so that the run starts right after the soldier's placement, with no
    // movement tutorial holding it up.
    Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
    stage.load(1);
    while (!ST_Manager::Player01IsOnStage) stage.frames(1);
    soldier = stage.object(ST_Manager::Player01);
    // The soldier template has no trigger volume, so one is added here to let the soldier touch
    // the triggers.
    soldier->add<engine::TriggerVolume>().size = glm::vec3(2.0f, 6.0f, 2.0f);
    // The built stage has no pad object, so the pad's statics are set by hand as if a finger were
    // holding it. A later false must then come from the trigger under test.
    ScreenController_Manager::_buttonIsAvailable = true;
    ScreenController_Manager::_buttonIsPressed = true;
    stage.frames(1);
  }

  // A trigger laid across the lane 30 units ahead of the soldier, carrying Trigger.
  template <class Trigger>
  engine::SceneObject& lay() {
    engine::SceneObject& trigger = stage.world.create_object("Trigger");
    // At 9 units a second the run needs over three seconds to cover 30 units, so the few frames
    // spent on other objects do not bring the soldier there early.
    trigger.set_position(soldier->position() + glm::vec3(-30.0f, 0.0f, 0.0f));
    trigger.add<engine::TriggerVolume>().size = glm::vec3(2.0f, 30.0f, 40.0f);
    trigger.add<Trigger>();
    // One frame lets the new behaviour start before anything touches it.
    stage.frames(1);
    // The reference goes stale if the trigger removes itself, so a test that checks for removal
    // has to take the id first.
    return trigger;
  }
  // Something tagged tag runs into the trigger (a shot, an enemy, a reward) and stays.
  void touch_with(const char* tag, const engine::SceneObject& trigger) {
    engine::SceneObject& other = stage.world.create_object(std::string(tag) + " thing");
    other.set_tag(tag);
    other.set_position(trigger.position());
    other.add<engine::TriggerVolume>();
    stage.frames(1);
  }
  // The soldier runs into it.
  void reach(const engine::SceneObject& trigger) {
    // Just the x is changed; height and depth stay the soldier's own, and the trigger is wide
    // enough across the lane to be hit anyway. The frame that follows delivers the contact.
    glm::vec3 at = soldier->position();
    at.x = trigger.position().x;
    soldier->set_position(at);
    stage.frames(1);
  }

  StageTestWorld stage;
  CapturedLog log;
  // Points into the scene loaded by SetUp, so it must not be used once another stage has been
  // loaded.
  engine::SceneObject* soldier = nullptr;
};

bool logged(const CapturedLog& log, const std::string& line) {
  return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}

TEST_F(StageTriggerTest, TheBossPreludeTakesThePadOutOfPlaySendsTheSoldierToTheMiddleAndRunsOnce) {
  engine::SceneObject& prelude = lay<game::BossPrelude_Trigger>();
  const engine::ObjectId id = prelude.id();
  // These objects stay inside the trigger while the soldier arrives, so their contacts are shown
  // to be ignored and not merely late.
  for (const char* tag : {"ShotsPlayer01", "ShotsEnemy", "Enemy", "Reward"}) touch_with(tag, prelude);
  EXPECT_TRUE(stage.world.alive(id)) << "only the soldier sets it off";
  EXPECT_TRUE(ScreenController_Manager::_buttonIsPressed);

  reach(prelude);
  EXPECT_TRUE(logged(log, "Music FO Collider hit"));
  EXPECT_FALSE(ScreenController_Manager::_buttonIsAvailable);
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed) << "the gun stops and the soldier stops steering";
  EXPECT_TRUE(game::Player01Behaviour::PlayerIsMovingToCenter);
  // Stage creation set the switcher to 1, so -1 means exactly one sway was started.
  EXPECT_EQ(ST_Manager::CamChangePosition_switcher, -1) << "the camera sways";
  // In the settings key the stage number comes first and the achievement number second.
  EXPECT_EQ(stage.settings->get("ArcadeAchivement_1_1"), 1) << "no enemy got through: achievement 1";
  // Saving the achievement also clears its availability.
  EXPECT_FALSE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  EXPECT_FALSE(stage.world.alive(id));
  // The soldier still stands at the same spot, so a second run of the prelude would show up as a
  // second log line.
  stage.frames(1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Music FO Collider hit"), 1);
}

TEST_F(StageTriggerTest, TheBossPreludeSavesNoAchievementOnceAnEnemyGotThrough) {
  // Loading the stage made the achievement available, so it is cleared afterwards to play the part
  // of an enemy that got through. The key is then never written and reads as 0.
  Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available = false;
  reach(lay<game::BossPrelude_Trigger>());
  EXPECT_EQ(stage.settings->get("ArcadeAchivement_1_1"), 0);
}

// Completion is saved at the moment of contact, but the next scene waits. 7.1 seconds is 426
// frames, just past the seven-second delay, and scene 1 is followed by scene 2.
TEST_F(StageTriggerTest, TheStageEndClearsTheStageAndLoadsTheNextSevenSecondsLater) {
  engine::SceneObject& end = lay<game::StageClear_Trigger>();
  for (const char* tag : {"ShotsPlayer01", "Enemy", "Reward"}) touch_with(tag, end);
  EXPECT_EQ(stage.settings->get("ArcadeStageComplete1"), 0);

  reach(end);
  EXPECT_EQ(stage.settings->get("ArcadeStageComplete1"), 1);
  EXPECT_TRUE(ST_Manager::StageIsWon);
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  EXPECT_FALSE(soldier->active_self()) << "so it is not reached twice";
  EXPECT_TRUE(stage.world.alive(end.id())) << "the stage end stays";
  stage.seconds(7.1f);
  EXPECT_EQ(stage.world.active_scene_index(), 2);
}

TEST_F(StageTriggerTest, ACameraBlockerStopsTheRunWhileItsGateStands) {
  // The gate has to stand before the blocker is reached, because the blocker decides at the moment
  // of contact whether to stop the run.
  ST_Manager::GateGetsOnStage();
  engine::SceneObject& blocker = lay<game::CameraBlocker_Behaviour>();
  const engine::ObjectId blocker_id = blocker.id();  // the blocker goes once reached
  touch_with("ShotsEnemy", blocker);
  EXPECT_TRUE(ST_Manager::CameraIsMoving);
  reach(blocker);
  EXPECT_FALSE(ST_Manager::CameraIsMoving);
  EXPECT_TRUE(ST_Manager::CamBlockIsBeenHit);
  EXPECT_FALSE(stage.world.alive(blocker_id));
}

// No gate is raised here. The blocker still removes itself, but it neither stops the camera nor
// records a hit.
TEST_F(StageTriggerTest, ACameraBlockerReachedAfterItsGateFellLeavesTheRunGoing) {
  engine::SceneObject& blocker = lay<game::CameraBlocker_Behaviour>();
  const engine::ObjectId blocker_id = blocker.id();  // the blocker goes once reached
  reach(blocker);
  EXPECT_TRUE(ST_Manager::CameraIsMoving) << "nothing would set it going again";
  EXPECT_FALSE(ST_Manager::CamBlockIsBeenHit);
  EXPECT_TRUE(logged(log, "Camera blocker reached with no gate standing: the run goes on"));
  EXPECT_FALSE(stage.world.alive(blocker_id));
  const float front = ST_Manager::PlayerFrontPosition;
  stage.seconds(1.0f);
  // One second moves the front by the full speed, 9 units. The tolerance of 0.2 leaves room for
  // one frame more or less, which is 0.15.
  EXPECT_NEAR(ST_Manager::PlayerFrontPosition, front - ST_Manager::CameraNormalSpeed, 0.2f);
}

TEST_F(StageTriggerTest, AnObjectWithTheEmptyBehaviourIsGoneAtItsStart) {
  engine::SceneObject& guide = stage.world.create_object("Layout guide");
  guide.add<game::Empty_Behaviour>();
  // The id is read before the step because the object is destroyed during that first frame.
  const engine::ObjectId id = guide.id();
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(id));
}

}  // namespace
