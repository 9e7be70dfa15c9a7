// A fortress run's end on the real fortress scene: the first fall and its menu, the one
// continue, the second fall, the countdown, and game over with and without a new record.
#include <string>

#include <gtest/gtest.h>

#include "engine/services/platform_services.h"
#include "engine/settings/stored_settings.h"
#include "engine/start_routine_on.h"
#include "engine/ui/scrollbar.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/ContinueScrollbar_Behaviour.h"
#include "tests/game/fortress/fortress_test_world.h"

namespace {

using game::FortressStage_Manager;
using game::Player_Manager;
using game::ST_Manager;
using game::Tarvo_GameManager;

// Drives the booted fortress scene through the ways a run can stop: a fall with the continue left,
// a fall without it, the countdown running out, and quitting. Each test starts with the start
// panel closed, sets the record, wave or continues it needs, makes the soldier fall and then steps
// time past the delay in question. Results are read from the log, tagged objects, the stored
// setting and the managers' static fields, which the tests also write directly.
class FortressRun : public game::testing::FortressTest {
 protected:
  void SetUp() override {
    FortressTest::SetUp();
    closes_start_panel();
  }

  // The soldier falls as a hit that empties his adrenaline takes him.
  void soldier_falls() {
    // A soldier already off the stage would make the last check pass without any fall, so his
    // presence is required first.
    ASSERT_TRUE(ST_Manager::Player01IsOnStage);
    // One point left against a hit of 10 makes this single hit fatal.
    Player_Manager::AdrenalineFloat = 1.0f;
    engine::start_routine_on(game::stage_manager<Player_Manager>(), &Player_Manager::PlayerHitIEnumerator, -10.0f);
    frames(1);
    ASSERT_FALSE(ST_Manager::Player01IsOnStage);
  }
  // Runs until the wave has groups on the lane.
  void lets_enemies_come(int at_least) {
    // Stops on the first frame with enough enemies, or after 1800 frames (30 s). Groups arrive
    // three at a time, so more than at_least may be there.
    for (int frame = 0; frame < 30 * kFps && enemies_on_lane() < at_least; ++frame) frames(1);
    ASSERT_GE(enemies_on_lane(), at_least);
  }
  int stored_record() { return engine::PlatformServices::settings().get("FortressRecord"); }
  // Sets the stored setting and the static copy together, so that a test starts with the two in
  // agreement.
  void record_is(int waves) {
    engine::PlatformServices::settings().set("FortressRecord", waves);
    Tarvo_GameManager::FortressRecord = waves;
  }
};

TEST_F(FortressRun, TheFirstFallOpensTheMenuTwoSecondsLaterAndHoldsTheWholeStage) {
  lets_enemies_come(3);
  soldier_falls();
  EXPECT_FALSE(ST_Manager::StageIsRunning);
  seconds(1.9f);
  EXPECT_EQ(count("PlayerDownMenu"), 0);
  seconds(0.2f);
  EXPECT_EQ(count("PlayerDownMenu"), 1);
  // Counts the groups still to spawn, so a group appearing under the menu would lower it.
  const int left = FortressStage_Manager::EN_per_wave;
  seconds(5.0f);
  EXPECT_EQ(FortressStage_Manager::EN_per_wave, left) << "no group spawns under the menu";
}

TEST_F(FortressRun, TheContinueClearsTheLaneAsKillsBringsTheSoldierBackAndHealsTheBarriers) {
  lets_enemies_come(6);
  const int on_lane = enemies_on_lane();
  // Well below the 3000 expected after the continue, so the healing shows.
  for (game::FR_Barrier_Behaviour* barrier : barriers()) barrier->Health = 700.0f;
  soldier_falls();
  // The menu opens two seconds after the fall, and its button can be clicked only after that.
  seconds(2.5f);
  input().click("ContinueButton");
  frames(1);
  EXPECT_TRUE(logged("Fortress_Game_Continues"));
  EXPECT_TRUE(logged("Cleans up Enemies"));
  EXPECT_TRUE(logged("Advert shown: stageclearvideo"));
  EXPECT_EQ(waves().Continues, 0);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  EXPECT_TRUE(ST_Manager::Player01IsOnStage);
  EXPECT_EQ(count("Player01"), 1);
  EXPECT_EQ(count("PlayerDownMenu"), 0);
  for (game::FR_Barrier_Behaviour* barrier : barriers()) EXPECT_FLOAT_EQ(barrier->Health, 3000.0f);
  seconds(1.0f);
  EXPECT_EQ(FortressStage_Manager::EN_per_Wave_counter, on_lane) << "every cleared enemy counts on the wave bar";

  // One continue per run: the second fall ends it at once, with no menu.
  soldier_falls();
  // Longer than the menu's two-second delay, so a menu would have appeared by now.
  seconds(3.0f);
  EXPECT_EQ(count("PlayerDownMenu"), 0);
  EXPECT_EQ(stored_record(), 1);
}

TEST_F(FortressRun, TheContinueThatClearsAFullySpawnedWaveEndsIt) {
  // Nothing is killed here, so once spawning stops the continue's clearing alone can end the wave.
  for (int frame = 0; frame < 30 * kFps && FortressStage_Manager::IsInstancing; ++frame) frames(1);
  ASSERT_EQ(FortressStage_Manager::EN_per_wave, 0);
  soldier_falls();
  seconds(2.5f);
  input().click("ContinueButton");
  seconds(2.5f);
  EXPECT_EQ(banner(), "WAVE 1\nCLEAR");
  EXPECT_EQ(FortressStage_Manager::Wave, 2);
}

TEST_F(FortressRun, ANewRecordIsStoredAndShownAndTheStageStopsForGood) {
  record_is(0);
  lets_enemies_come(3);
  // An end-of-wave check is pending when the run ends; it must not start the next wave.
  FortressStage_Manager::EN_per_wave = 0;
  FortressStage_Manager::IsInstancing = false;
  kills_every_enemy();
  // With no continue left, the coming fall leads straight to game over.
  waves().Continues = 0;
  soldier_falls();
  // Game over comes about a second after the fall: nothing is stored at 0.9 s, and the record is
  // there by 1.1 s.
  seconds(0.9f);
  EXPECT_EQ(stored_record(), 0);
  seconds(0.2f);
  EXPECT_EQ(newest_text("NewRecord(Clone)"), "NEW RECORD! \n1 WAVES!");
  EXPECT_EQ(stored_record(), 1);
  EXPECT_EQ(Tarvo_GameManager::FortressRecord, 1);
  EXPECT_EQ(enemies_on_lane(), 0);
  seconds(10.0f);
  EXPECT_EQ(FortressStage_Manager::Wave, 1) << "no wave after game over";
  EXPECT_NE(banner(), "WAVE 2\nINCOMING");
  EXPECT_EQ(enemies_on_lane(), 0) << "nothing spawns under the panel";
  EXPECT_EQ(count("PauseMenu") + count("PlayerDownMenu"), 0);
  EXPECT_EQ(stage.world.active_scene_index(), 5) << "the panel stays until the player chooses";
}

TEST_F(FortressRun, AWaveNoBetterThanTheRecordFadesToTheMainScreenAndStoresNothing) {
  // The run falls in wave 1, so this is a tie, and a tie is no new record.
  record_is(1);
  waves().Continues = 0;
  soldier_falls();
  seconds(1.1f);
  EXPECT_EQ(newest_text("NewRecord(Clone)"), "");
  EXPECT_NE(stage.world.find("BlackFadeOutUI(Clone)"), nullptr);
  seconds(2.0f);
  EXPECT_EQ(stage.world.active_scene_index(), 0);
  EXPECT_EQ(stored_record(), 1);
}

TEST_F(FortressRun, TheMenuCountdownEndsTheRunAndQuittingStoresNoRecord) {
  record_is(0);
  soldier_falls();
  seconds(2.5f);
  auto* countdown = game::part_of<game::ContinueScrollbar_Behaviour>(game::found_by_name("ContinueScrollbar"));
  ASSERT_TRUE(countdown) << "the fortress menu carries the countdown bar";
  // The continue is still unspent here; the countdown alone ends the run.
  seconds(10.0f);
  EXPECT_TRUE(logged("Continue Scrollbar RUNS OUT"));
  EXPECT_EQ(count("PlayerDownMenu"), 0);
  seconds(1.0f);
  EXPECT_EQ(stored_record(), 1);

  // A second run, quit from its menu: no game over, no record.
  stage.world.load_scene(5);
  frames(2);
  record_is(3);
  closes_start_panel();
  // Wave 4 would beat the record of 3, so a 3 still stored at the end shows that quitting skipped
  // the record.
  FortressStage_Manager::Wave = 4;
  soldier_falls();
  seconds(2.5f);
  input().click("QuitButton");
  seconds(3.0f);
  EXPECT_EQ(stage.world.active_scene_index(), 0);
  EXPECT_EQ(stored_record(), 3);
}

}  // namespace
