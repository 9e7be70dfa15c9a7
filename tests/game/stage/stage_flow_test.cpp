// The stage flow: the arcade and fortress start-up routines, tutorial steps that stop the stage
// until their panel's OK press and fade, the player-down and continue routines, the boss phase
// and the stage clear that records the stage and hands over to the next scene.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/captured_log.h"
#include "engine/ui/ui_group.h"
#include "game/enemies/BossGoldRewarding_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "stage_test_world.h"

namespace {

using game::ST_Manager;
using game::Tarvo_GameManager;
using game::TutorialStep_Behaviour;
using game::testing::kStep;
using game::testing::StageTestWorld;

// Compares whole lines, so a message that merely contains the text isn't counted.
int count(const CapturedLog& log, const std::string& line) {
  return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
}

// Every test gets a new world and log. The log is declared after the world, so it is built later
// and destroyed first. The helpers bring the stage to a known point, and the tests then call the
// stage's routines directly and step time forward.
class StageFlowTest : public ::testing::Test {
 protected:
  // Steps until the flag reads as wanted (at most limit seconds); the game time then.
  double until(const bool& flag, bool wanted, float limit = 10.0f) {
    // The flag is taken by reference, so each pass sees what the last frame did to it. No frame
    // runs if it already has the wanted value, and running out of time isn't reported: the caller
    // has to check the returned time or the flag itself.
    for (int i = 0; i < static_cast<int>(limit / kStep) && flag != wanted; ++i) stage.frames(1);
    return stage.now();
  }
  // Arcade stage 1 with the soldier placed and no tutorial up.
  void run_arcade_stage(int scene = 1) {
    // Set before the load so that the start-up routine finds the tutorial already seen; otherwise
    // the stage would stop with a panel up when the soldier arrives.
    Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
    stage.load(scene);
    until(ST_Manager::Player01IsOnStage, true);
    stage.frames(1);
  }
  // The soldier falls as the player state has it: off the stage, its x kept, its object gone.
  void soldier_falls() {
    // The order matters: the x is read while the object still exists, and it is stored before the
    // down routine starts, because a continue places the next soldier there.
    ST_Manager::Player01IsOnStage = false;
    engine::SceneObject* soldier = stage.object(ST_Manager::Player01);
    stage.stage().xPos_PlayerRespawn = soldier->position().x;
    stage.world.remove(*soldier);
    stage.stage().Arcade_PlayerDown();
  }

  StageTestWorld stage;
  CapturedLog log;
};

// Follows the tutorial through its whole life: the stop, the standstill while the panel is up, the
// press, the fade and the run going on from the same place.
TEST_F(StageFlowTest, TheMovementTutorialStopsTheStageAtFiveSecondsUntilItsOkPressAndFade) {
  Tarvo_GameManager::Tutorial_movement_isBeenPlayed = false;
  stage.load(1);
  // The wait relies on the flag being true after the load; were it false already, this would
  // return at once and the check for 5 s would fail.
  const double stopped_at = until(ST_Manager::StageIsRunning, false);
  EXPECT_NEAR(stopped_at, 5.0, 2 * kStep);
  EXPECT_TRUE(ST_Manager::Player01IsOnStage);
  EXPECT_TRUE(ST_Manager::CameraIsMoving);
  EXPECT_TRUE(Tarvo_GameManager::Tutorial_movement_isBeenPlayed);
  EXPECT_EQ(count(log, "Stage Stops for tutorial"), 1);
  engine::SceneObject* panel = stage.panel("Movement");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), stage.object(game::UI_Manager::StageCanvas));

  // Everything that checks the flag stands still while the panel is up.
  const float camera_x = stage.camera()->position().x;
  // The positions are compared for exact equality below, since a stopped stage may not drift by
  // even one frame's movement.
  const float front = ST_Manager::PlayerFrontPosition;
  stage.seconds(1.0f);
  EXPECT_EQ(stage.camera()->position().x, camera_x);
  EXPECT_EQ(ST_Manager::PlayerFrontPosition, front);

  stage.input->click("Ok_Button");
  // The click is only queued here and is handled in the next frame, so the fade is timed from one
  // step later.
  const double pressed_at = stage.now() + kStep;
  const double resumed_at = until(ST_Manager::StageIsRunning, true, 1.0f);
  EXPECT_NEAR(resumed_at - pressed_at, 0.25 + kStep, 2 * kStep);  // one frame's wait, then 4 per second
  // The flag turns true before the panel is gone; one more frame removes it and also gives the run
  // its first step, the 9 * kStep checked below.
  stage.frames(1);
  EXPECT_EQ(stage.panel("Movement"), nullptr);
  EXPECT_EQ(count(log, "Stage resumes after tutorial"), 1);

  // Resumed exactly where it stopped, then the run goes on at 9 units a second.
  EXPECT_NEAR(ST_Manager::PlayerFrontPosition, front - 9.0f * kStep, 1e-4f);
  const float resumed_camera = stage.camera()->position().x;
  const float resumed_front = ST_Manager::PlayerFrontPosition;
  stage.seconds(1.0f);
  EXPECT_NEAR(stage.camera()->position().x, resumed_camera - 9.0f, 1e-3f);
  EXPECT_NEAR(ST_Manager::PlayerFrontPosition, resumed_front - 9.0f, 1e-3f);
}

// Counterpart of the test above: with the tutorial already seen, the stage must still be running
// in the frame after the soldier is placed.
TEST_F(StageFlowTest, OnceTheMovementTutorialIsSeenTheRunStartsAtPlacement) {
  run_arcade_stage();
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  EXPECT_EQ(stage.panel("Movement"), nullptr);
  EXPECT_EQ(count(log, "Stage Stops for tutorial"), 0);
}

// A second press during the fade must not start a second fade, which would show up both as an
// extra routine and as opacity falling twice as fast.
TEST_F(StageFlowTest, PressingOkTwiceFadesThePanelOnce) {
  run_arcade_stage();
  ST_Manager::Tutorial_Starts("Gold");
  engine::SceneObject* panel = stage.panel("Gold");
  ASSERT_NE(panel, nullptr);
  auto& step = *panel->get<TutorialStep_Behaviour>();
  stage.input->click("Ok_Button");
  // Three frames take the fade past its one-frame wait, so the opacity is already falling when the
  // second press comes.
  stage.frames(3);
  EXPECT_TRUE(step.IsFading);
  const std::size_t routines = stage.world.running_routine_count();
  const float opacity = panel->get<engine::UiGroup>()->opacity();
  stage.input->click("Ok_Button");
  stage.frames(1);
  EXPECT_EQ(stage.world.running_routine_count(), routines);
  // One frame of a single fade takes off 4 * kStep; two fades at once would take off double that.
  EXPECT_NEAR(panel->get<engine::UiGroup>()->opacity(), opacity - 4.0f * kStep, 1e-4f);
  stage.seconds(0.5f);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  EXPECT_EQ(stage.panel("Gold"), nullptr);
}

// Pairs a tutorial's key with the address of the static flag it should set, so one test body can
// serve all steps.
struct TutorialFlagCase {
  const char* key;
  bool* flag;  // nullptr: the step sets no flag
};

// GoogleTest finds this by argument type and prints the key for a case, where it would otherwise
// dump the struct's raw bytes.
void PrintTo(const TutorialFlagCase& c, std::ostream* out) { *out << c.key; }

// StageFlowTest is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TutorialFlagTest : public StageFlowTest, public ::testing::WithParamInterface<TutorialFlagCase> {};

TEST_P(TutorialFlagTest, EachStepSetsItsOwnFlagWhenShown) {
  // The soldier has to be on the stage first, since tutorials are refused while he is down.
  run_arcade_stage();
  ST_Manager::Tutorial_Starts(GetParam().key);
  EXPECT_FALSE(ST_Manager::StageIsRunning);
  EXPECT_NE(stage.panel(GetParam().key), nullptr);
  bool* flags[] = {&Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed,
                   &Tarvo_GameManager::Tutorial_grenade_isBeenPlayed, &Tarvo_GameManager::Tutorial_Gold_isBeenPlayed,
                   &Tarvo_GameManager::Tutorial_power_isBeenPlayed,
                   &Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed};
  // Checks all five flags, not just the expected one, so a step that also sets another step's flag
  // fails. For a nullptr case no address matches and all five must stay false.
  for (bool* flag : flags) EXPECT_EQ(*flag, flag == GetParam().flag) << "flag " << (flag - flags[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialFlagTest,
    ::testing::Values(TutorialFlagCase{"HitsCounter", &Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed},
                      TutorialFlagCase{"Grenade", &Tarvo_GameManager::Tutorial_grenade_isBeenPlayed},
                      TutorialFlagCase{"Gold", &Tarvo_GameManager::Tutorial_Gold_isBeenPlayed},
                      TutorialFlagCase{"Power", &Tarvo_GameManager::Tutorial_power_isBeenPlayed},
                      TutorialFlagCase{"EndBarrierEnemies",
                                       &Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed},
                      TutorialFlagCase{"EndBarrierPlayer", nullptr}));

// Unlike the movement tutorial, this one isn't remembered: the second load must stop and show the
// panel again.
TEST_F(StageFlowTest, TheFortressShowsItsTutorialJustBeforeTheSoldierAtEveryStart) {
  for (int run = 0; run < 2; ++run) {
    stage.load(5);
    const double loaded_at = stage.now();
    // The load time is subtracted so that both rounds measure the delay from their own start.
    EXPECT_NEAR(until(ST_Manager::Player01IsOnStage, true) - loaded_at, 5.0, 2 * kStep) << "run " << run;
    // The stage is already stopped in the very frame in which the soldier is first seen, so the
    // panel came no later than he did.
    EXPECT_FALSE(ST_Manager::StageIsRunning);
    ASSERT_NE(stage.panel("Fortress"), nullptr);
    EXPECT_FLOAT_EQ(stage.object(ST_Manager::Player01)->position().x, 0.0f);
    stage.input->click("Ok_Button");
    stage.seconds(0.5f);
    EXPECT_TRUE(ST_Manager::StageIsRunning);
  }
  // The log isn't cleared between the rounds, so it holds one stop from each.
  EXPECT_EQ(count(log, "Stage Stops for tutorial"), 2);
}

// Scene 1 runs the arcade start-up and scene 5 the fortress one; both must keep the same delay
// even though the fortress stops for its tutorial.
TEST_F(StageFlowTest, TheSoldierArrivesFiveSecondsAfterTheStartInBothModes) {
  for (int scene : {1, 5}) {
    Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
    stage.load(scene);
    const double loaded_at = stage.now();
    EXPECT_NEAR(until(ST_Manager::Player01IsOnStage, true) - loaded_at, 5.0, 2 * kStep) << "scene " << scene;
  }
}

TEST_F(StageFlowTest, PlayerDownStopsTheStageAfterOneSecondAndSpendsDontGetKilled) {
  run_arcade_stage();
  // Read before the fall as well, so that the false below is known to come from the fall and not
  // from the start.
  EXPECT_TRUE(Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available);
  soldier_falls();
  EXPECT_FALSE(Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available);
  // The checks at 0.9 s and 1.1 s close in on the one-second delay from both sides; the
  // achievement, by contrast, is lost at once, before any frame runs.
  stage.seconds(0.9f);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  stage.seconds(0.2f);
  EXPECT_FALSE(ST_Manager::StageIsRunning);
}

// A panel closed while the down menu holds the stage used to resume it beneath the menu.
TEST_F(StageFlowTest, NoTutorialIsShownWhileTheSoldierIsDown) {
  run_arcade_stage();
  soldier_falls();
  // Half a second in, the stage still counts as running, so this call has to be refused because
  // the soldier is down and not because the stage is stopped.
  stage.seconds(0.5f);
  ST_Manager::Tutorial_Starts("EndBarrierEnemies");  // inside the one-second window
  stage.seconds(1.0f);
  ST_Manager::Tutorial_Starts("HitsCounter");  // a grenade in flight hits after the death
  EXPECT_EQ(stage.panel("EndBarrierEnemies"), nullptr);
  EXPECT_EQ(stage.panel("HitsCounter"), nullptr);
  // A refused tutorial must leave its flag clear, or the player would never be shown it later.
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed);
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed);
  stage.seconds(1.0f);
  EXPECT_FALSE(ST_Manager::StageIsRunning);
}

TEST_F(StageFlowTest, AContinueReentersWhereTheSoldierFellAndClearsTheAwakeEnemiesNearIt) {
  Tarvo_GameManager::PlaysArcadeFirstRun();
  run_arcade_stage();
  // With the camera still, the front position doesn't run on, and it can be compared with exactly
  // -300 after the continue.
  ST_Manager::CameraIsMoving = false;  // as at a camera blocker
  engine::SceneObject* soldier = stage.object(ST_Manager::Player01);
  soldier->set_position({-300.0f, soldier->position().y, soldier->position().z});
  // Cleared enemies die and go: hold them by handle.
  const engine::ObjectId behind = stage.lay<game::Enemy_Behaviour>("Enemy", -250.0f).object().id();
  const engine::ObjectId near = stage.lay<game::Enemy_Behaviour>("EnemySoldier", -359.0f).object().id();
  const engine::ObjectId far = stage.lay<game::Enemy_Behaviour>("Enemy", -360.0f).object().id();
  const engine::ObjectId asleep = stage.lay<game::Enemy_Behaviour>("Enemy", -310.0f).object().id();
  // Looks the enemy up again on every call and gives null once it has been removed, so no pointer
  // to a dead object is kept.
  auto enemy = [&](engine::ObjectId id) {
    engine::SceneObject* object = stage.object(id);
    return object ? object->get<game::Enemy_Behaviour>() : nullptr;
  };
  // A removed enemy counts as not shooting, so a false here means either asleep or gone.
  auto shooting = [&](engine::ObjectId id) { return enemy(id) && enemy(id)->isShooting; };
  stage.frames(1);  // their start steps put them to sleep, as laid enemies are
  // Waking has to follow the frame above; done earlier, it would be undone by the start step. The
  // fourth enemy is left out on purpose.
  for (engine::ObjectId id : {behind, near, far}) enemy(id)->EnemyGetsActive();
  soldier_falls();
  // Past the one-second delay, so the continue starts from a stage that has really stopped.
  stage.seconds(1.5f);
  ASSERT_FALSE(ST_Manager::StageIsRunning);

  const double continued_at = stage.now();
  stage.stage().ArcadeContinues();
  // Just short of the second, neither the coin is spent nor the soldier placed; both happen
  // together at its end, taking the coins from 3 to 2.
  stage.seconds(0.9f);
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 3);
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  const double placed_at = until(ST_Manager::Player01IsOnStage, true);
  // The extra step allows for the routine starting its wait in the frame after the call.
  EXPECT_NEAR(placed_at - (continued_at + kStep), 1.0, 2 * kStep);
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 2);
  EXPECT_EQ(stage.settings->get("ArcadeCoins"), 2);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  ASSERT_TRUE(ST_Manager::Player01IsOnStage);
  EXPECT_FLOAT_EQ(stage.object(ST_Manager::Player01)->position().x, -300.0f);
  EXPECT_FLOAT_EQ(ST_Manager::PlayerFrontPosition, -300.0f);
  EXPECT_FALSE(shooting(behind));
  EXPECT_FALSE(shooting(near));
  EXPECT_TRUE(shooting(far));
  EXPECT_FALSE(shooting(asleep));
  // Needed because the check above would also pass for an enemy that had been removed.
  EXPECT_NE(enemy(asleep), nullptr) << "a sleeping enemy is left alone";
}

// Covers gold that reaches the machine gun's mark with nobody there to carry it: the reward must
// wait for the next soldier and not be lost.
TEST_F(StageFlowTest, GoldThatLandedOnAThousandWhileTheSoldierWasDownArmsTheNextSoldier) {
  Tarvo_GameManager::PlaysArcadeFirstRun();
  run_arcade_stage();
  soldier_falls();
  stage.seconds(1.5f);
  // The total is set by hand and the check called directly, which stands in for a pick-up landing
  // after the death.
  game::Player_Manager::GoldInt_Current = 1000.0f;  // the last pick-up arrived after the fall
  stage.managers().get<game::Player_Manager>()->_checkGoldStatus();
  EXPECT_FALSE(game::Player_Manager::MachineGunIsRunning) << "no soldier to hand it to";

  stage.stage().ArcadeContinues();
  // No further gold is added after the continue, so the gun can only come from the total left
  // standing at 1000.
  until(ST_Manager::Player01IsOnStage, true);
  EXPECT_TRUE(game::Player_Manager::MachineGunIsRunning);
}

TEST_F(StageFlowTest, TheBossPhaseStartsTheGoldRainAndEndsWithTheBoss) {
  run_arcade_stage();
  // Set by hand, as no boss is laid here; BossDies has to clear it again.
  ST_Manager::BossIsOnStage = true;
  stage.stage().Starts_GoldRewarding_while_boss_fight();
  // The rain runs as a component that the call adds to the managers object, so finding it there
  // shows that the phase has begun.
  EXPECT_NE(stage.managers().get<game::BossGoldRewarding_Behaviour>(), nullptr);
  EXPECT_EQ(count(log, "Gold Rewarding while boss fight STARTED"), 1);
  stage.stage().BossDies();
  EXPECT_FALSE(ST_Manager::BossIsOnStage);
}

TEST_F(StageFlowTest, BackToTheFrontPutsTheSoldierOnTheFrontPosition) {
  run_arcade_stage();
  engine::SceneObject* soldier = stage.object(ST_Manager::Player01);
  const glm::vec3 before = soldier->position();
  // Moved 25 units off along the run only. No frame passes before the call, so the front position
  // can't move in between, and z must come through unchanged.
  soldier->set_position({before.x + 25.0f, before.y, before.z});
  stage.stage().PlayerGetsToFrontPosition();
  EXPECT_FLOAT_EQ(soldier->position().x, ST_Manager::PlayerFrontPosition);
  EXPECT_FLOAT_EQ(soldier->position().z, before.z);
}

TEST_F(StageFlowTest, StageClearRecordsTheStageAndItsAchievementAndEndsThePlay) {
  run_arcade_stage(2);
  // The test supplies its own music source and registers it as the background speaker, with a
  // volume other than 0 so that the silencing can be seen.
  engine::SceneObject& music = stage.world.create_object("AudioBackGround_Speaker");
  music.add<engine::AudioSource>().volume = 0.8f;
  game::AUD_Manager::AudioBackGroundSpeaker = music.id();
  // Fetched before the clear and used after it: the clear switches the soldier's object off but
  // doesn't remove it.
  engine::SceneObject* soldier = stage.object(ST_Manager::Player01);
  stage.stage().StageClearCoroutine();
  // No frame has run since the call, so the records, the silence and the end of play all belong to
  // the routine's first part, ahead of its waits.
  EXPECT_EQ(stage.settings->get("ArcadeStageComplete2"), 1);
  EXPECT_EQ(stage.settings->get("ArcadeAchivement_2_0"), 1);
  EXPECT_EQ(stage.settings->get("ArcadeAchivement_2_1"), 0);
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  EXPECT_FALSE(ST_Manager::CameraIsMoving);
  EXPECT_FALSE(soldier->active_self());
  EXPECT_EQ(music.get<engine::AudioSource>()->volume, 0.0f);
  engine::SceneObject* holder = stage.object(ST_Manager::EnemiesAndObstaclesHolder);
  // The holder outlives the clear for a while: still on at 1.4 s, off by 1.6 s, with the next
  // scene not yet loaded.
  stage.seconds(1.4f);
  EXPECT_TRUE(holder->active_self());
  stage.seconds(0.2f);
  EXPECT_FALSE(holder->active_self());
  EXPECT_EQ(stage.world.active_scene_index(), 2);
}

// The fall spends the achievement for good: a continue doesn't restore it, yet the stage still
// counts as complete.
TEST_F(StageFlowTest, AStageClearedAfterAFallSavesNoDontGetKilled) {
  run_arcade_stage(3);
  soldier_falls();
  // Each wait of 1.5 s outlasts a one-second delay, first the stop after the fall and then the
  // placement of the new soldier.
  stage.seconds(1.5f);
  stage.stage().ArcadeContinues();
  stage.seconds(1.5f);
  stage.stage().StageClearCoroutine();
  EXPECT_EQ(stage.settings->get("ArcadeStageComplete3"), 1);
  EXPECT_EQ(stage.settings->get("ArcadeAchivement_3_0"), 0);
}

class StageClearNextSceneTest : public StageFlowTest, public ::testing::WithParamInterface<int> {};

// Checks at 6.9 s and 7.1 s enclose the seven-second wait. Stages 1, 2 and 3 lead to the scene
// after them, while 4 has no arcade stage to follow and goes to scene 0.
TEST_P(StageClearNextSceneTest, SevenSecondsAfterTheClearTheNextSceneLoads) {
  const int cleared = GetParam();
  run_arcade_stage(cleared);
  stage.stage().StageClearCoroutine();
  stage.seconds(6.9f);
  EXPECT_EQ(stage.world.active_scene_index(), cleared);
  stage.seconds(0.2f);
  EXPECT_EQ(stage.world.active_scene_index(), cleared == 4 ? 0 : cleared + 1);
}

INSTANTIATE_TEST_SUITE_P(ArcadeStages, StageClearNextSceneTest, ::testing::Values(1, 2, 3, 4));

// Pins down what happens when two panels overlap: the stop isn't counted per panel, so the first
// one to fade out sets the stage running with the other still up.
TEST_F(StageFlowTest, OnlyTheFirstTutorialStopOfTwoPanelsIsNeededToResume) {
  // Nothing serialises tutorial steps.
  run_arcade_stage();
  ST_Manager::Tutorial_Starts("Gold");
  ST_Manager::Tutorial_Starts("Power");
  // Called on the Gold panel itself, because a click on Ok_Button wouldn't say which of the two
  // panels is meant.
  stage.panel("Gold")->get<TutorialStep_Behaviour>()->TutorialStep_fades_out();
  stage.seconds(0.5f);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  EXPECT_NE(stage.panel("Power"), nullptr);
}

}  // namespace
