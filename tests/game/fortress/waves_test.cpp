// The fortress's waves on the real fortress scene: the start-up and its banner, the spawn
// groups and their places, the sweep of the spawners, the end of a wave and the growth of the
// next one.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/fortress/fortress_test_world.h"

namespace {

using game::FortressStage_Manager;
using game::ST_Manager;
using Waves = game::testing::FortressTest;

// Checks the fortress's wave cycle, from banner to spawning to an empty lane to a harder next
// wave. Some tests let the scene run and bracket an expected moment with two short waits; others
// call the manager's spawn, difficulty or wave-end step directly to check its numbers without
// waiting. The wave's state is static and shared: IsInstancing tells whether spawning goes on,
// EN_per_wave how many groups are still to come, and EN_per_Wave_counter how many kills have
// reached the bar. Except in the first test, the start panel must be closed before anything else.
float z_of(engine::ObjectId id) { return game::resolved(id)->position().z; }

TEST_F(Waves, TheFirstWaveIsAnnouncedAtFiveSecondsAndSpawnsOnlyOnceItsPanelIsClosed) {
  ASSERT_TRUE(stage.booted);
  // The waits of 4.9 s and 0.2 s bracket the banner's moment at 5 s.
  seconds(4.9f);
  EXPECT_EQ(banner(), "");
  EXPECT_EQ(label("WaveText"), "1");
  seconds(0.2f);
  EXPECT_EQ(banner(), "WAVE 1\nINCOMING");
  EXPECT_EQ(label("WaveText"), "1");
  EXPECT_TRUE(FortressStage_Manager::IsInstancing);
  EXPECT_FALSE(ST_Manager::StageIsRunning) << "the fortress panel holds the stage";

  seconds(3.0f);
  EXPECT_EQ(enemies_on_lane(), 0) << "no group spawns while the panel is up";
  input().click("Ok_Button");
  // Waits for the stage itself rather than a fixed time, because the 3.25 s to the first group are
  // measured from the moment it runs.
  for (int frame = 0; frame < 10 * kFps && !ST_Manager::StageIsRunning; ++frame) frames(1);
  ASSERT_TRUE(ST_Manager::StageIsRunning);
  seconds(3.2f);
  EXPECT_EQ(enemies_on_lane(), 0);
  seconds(0.1f);
  EXPECT_EQ(enemies_on_lane(), 3) << "a vehicle and two soldiers, 3.25 s after the stage runs";
  // One of the wave's five groups is out; the field counts groups, not enemies.
  EXPECT_EQ(FortressStage_Manager::EN_per_wave, 4);
}

TEST_F(Waves, ANewFortressRunStartsCleanAfterOneLeftWhileItsWaveSpawned) {
  closes_start_panel();
  seconds(5.0f);
  ASSERT_TRUE(FortressStage_Manager::IsInstancing);
  ASSERT_GT(enemies_on_lane(), 0);

  // Static fields outlive the scene they were set in, so the new run has to reset them itself.
  stage.world.load_scene(game::Tarvo_GameManager::FortressStageIndex);
  frames(2);
  EXPECT_FALSE(FortressStage_Manager::IsInstancing);
  EXPECT_EQ(FortressStage_Manager::EN_Spawner_counter, 0.0f);
  EXPECT_EQ(FortressStage_Manager::EN_per_wave, 5);
  // With the two frames above this comes to just under 5 s, short of the first banner.
  seconds(4.9f);
  EXPECT_EQ(enemies_on_lane(), 0) << "nothing spawns before the first banner";
}

TEST_F(Waves, AGroupIsAVehicleAndTwoSoldiersOnTheOtherHalfOfTheLane) {
  closes_start_panel();
  FortressStage_Manager& manager = waves();
  engine::SceneObject* spawner = game::resolved(manager.EN_Spawner);
  struct Case {
    float spawner_z;
    float first_low, first_high;  // the first soldier's z
    float towards;                // the second soldier is 6 to 10 units this way from the first
  };
  // -6.86 divides the lane; a vehicle exactly on it counts as the +z half.
  for (const Case& c : {Case{-6.86f, -20.0f, -18.0f, 1.0f}, Case{6.0f, -20.0f, -18.0f, 1.0f},
                        Case{-6.87f, 4.0f, 6.0f, -1.0f}, Case{-21.0f, 4.0f, 6.0f, -1.0f}}) {
    // The places and the vehicle are drawn at random, so each case is repeated. No frame runs
    // between the draws, and the spawner stays where it was put.
    for (int draw = 0; draw < 8; ++draw) {
      glm::vec3 at = spawner->position();
      at.z = c.spawner_z;
      spawner->set_position(at);
      manager._enemySpawns();
      SCOPED_TRACE("spawner at z " + std::to_string(c.spawner_z));
      const engine::SceneObject* vehicle = game::resolved(manager.EnemyInst);
      ASSERT_TRUE(vehicle);
      EXPECT_TRUE(vehicle->name() == "Enemy_PSWagen(Clone)" || vehicle->name() == "Enemy_PanzerS(Clone)");
      EXPECT_EQ(vehicle->parent()->id(), ST_Manager::EnemiesAndObstaclesHolder);
      const float first = z_of(manager.Soldier01);
      // The second soldier stays on the same half as the first: from -18 at most 10 units up gives
      // -8, still below -6.86, and from 4 at most 10 down gives -6, still above it.
      EXPECT_GE(first, c.first_low);
      EXPECT_LE(first, c.first_high);
      // First places are whole numbers.
      EXPECT_EQ(first, std::round(first));
      // The sign makes both directions read as a positive distance: a first soldier at 5 and a
      // second at -3 give -8 times -1, which is 8.
      const float apart = (z_of(manager.Soldier02) - first) * c.towards;
      EXPECT_GE(apart, 6.0f);
      EXPECT_LE(apart, 10.0f);
      EXPECT_EQ(game::resolved(manager.Soldier02)->position().x, game::resolved(manager.Soldier01)->position().x);
      // The vehicle faces down the lane, turned by at most 8 degrees towards the lane's middle
      // (away from its soldiers' side).
      const glm::vec3 ahead = vehicle->forward();
      // The half degree over the limit of 8 leaves room for rounding.
      EXPECT_GT(ahead.x, std::cos(glm::radians(8.5f)));
      EXPECT_LE(ahead.z * c.towards, 1e-4f);
    }
  }
}

TEST_F(Waves, TheSpawnerSweepsFromRestToTheFarEdgeAndTurnsInTheSameFrame) {
  closes_start_panel();
  FortressStage_Manager& manager = waves();
  engine::SceneObject* spawner = game::resolved(manager.EN_Spawner);
  FortressStage_Manager::EN_per_wave = 1000;  // keeps the wave spawning throughout
  glm::vec3 at = spawner->position();
  at.z = manager._Lmax;
  spawner->set_position(at);
  // With the step at zero and the spawner on its near edge, the position after n frames can be
  // worked out exactly.
  manager.EN_Spawner_mov_counter = 0.0f;
  manager.EN_Spawner_movesRight = true;
  // Steps of n/180 after n frames: -22 + n(n+1)/360 first passes 7 at frame 102.
  frames(101);
  EXPECT_TRUE(manager.EN_Spawner_movesRight);
  // At frame 101 the sum is 10302/360, or 28.62, which puts the spawner at 6.62, still short of 7.
  EXPECT_NEAR(spawner->position().z, -22.0f + 101.0f * 102.0f / 360.0f, 1e-3f);
  frames(1);
  EXPECT_FALSE(manager.EN_Spawner_movesRight);
  EXPECT_NEAR(manager.EN_Spawner_mov_counter, -1.0f / 180.0f, 1e-6f) << "the left sweep starts that frame";
  // Frame 102 reaches 7.18, past the edge, and the first left step of 1/180 is taken from it in
  // the same frame.
  EXPECT_NEAR(spawner->position().z, -22.0f + 102.0f * 103.0f / 360.0f - 1.0f / 180.0f, 1e-3f);
  EXPECT_EQ(spawner->position().x, at.x);
}

TEST_F(Waves, SpawnersAndTheirTimersStandStillBetweenWaves) {
  closes_start_panel();
  FortressStage_Manager& manager = waves();
  // Gives the timers and the spawners time to move away from their starting values before they are
  // stopped.
  seconds(2.0f);
  FortressStage_Manager::IsInstancing = false;
  const float reward_count = FortressStage_Manager::REW_Spawner_counter;
  const float enemy_count = FortressStage_Manager::EN_Spawner_counter;
  const float z = z_of(manager.REW_Spawner);
  const int rewards = count("Reward");
  seconds(10.0f);
  EXPECT_EQ(FortressStage_Manager::REW_Spawner_counter, reward_count);
  EXPECT_EQ(FortressStage_Manager::EN_Spawner_counter, enemy_count);
  EXPECT_EQ(z_of(manager.REW_Spawner), z);
  // Drops already lying there may go in the meantime, so only an increase would be wrong.
  EXPECT_LE(count("Reward"), rewards) << "no drop between waves";
  FortressStage_Manager::IsInstancing = true;
  frames(1);
  // One frame adds 1/60 s to the old count; a timer that had restarted would show 1/60 alone.
  EXPECT_NEAR(FortressStage_Manager::REW_Spawner_counter, reward_count + 1.0f / kFps, 1e-4f)
      << "the count resumes where it stopped";
}

TEST_F(Waves, AWaveEndsOnceAllItsGroupsAreSpawnedAndTheLaneIsEmptyAndTheNextOneGrows) {
  closes_start_panel();
  // Every enemy falls the frame after it appears, long before its wave has finished spawning.
  for (int frame = 0; frame < 40 * kFps && FortressStage_Manager::Wave == 1; ++frame) {
    // Kills come before the step, so the lane is emptied of what the previous frame spawned. An
    // empty lane between groups must not end the wave while groups are still to come.
    kills_every_enemy();
    frames(1);
  }
  ASSERT_EQ(FortressStage_Manager::Wave, 2);
  EXPECT_EQ(banner(), "WAVE 1\nCLEAR");
  EXPECT_TRUE(logged("EnemiesAreAlive goes FALSE"));
  EXPECT_TRUE(logged("SoldiersAreAlive goes FALSE"));
  EXPECT_FLOAT_EQ(ST_Manager::DifficultyLevel, 1.24f);
  // Two groups more than the five of wave 1.
  EXPECT_EQ(FortressStage_Manager::EN_per_wave, 7);
  EXPECT_EQ(FortressStage_Manager::EN_Max_in_Wave, 7);
  // All fifteen kills of wave 1 reached the bar: it is full, and white.
  seconds(1.0f);
  // Five groups of three enemies make 15, and the bar's size is 15/15. The second of waiting lets
  // the last kill tokens arrive.
  EXPECT_EQ(FortressStage_Manager::EN_per_Wave_counter, 15);
  EXPECT_FLOAT_EQ(game::part_of<engine::Scrollbar>(FortressStage_Manager::WaveProgression_Scrollbar)->size(), 1.0f);

  // Together with the second above, 2.9 s have passed since the wave ended; the next banner comes
  // at about 3 s, and the counter and the bar go back to zero with it.
  seconds(1.9f);
  EXPECT_NE(banner(), "WAVE 2\nINCOMING");
  seconds(0.2f);
  EXPECT_EQ(banner(), "WAVE 2\nINCOMING");
  EXPECT_EQ(label("WaveText"), "2");
  EXPECT_EQ(FortressStage_Manager::EN_per_Wave_counter, 0);
  EXPECT_FLOAT_EQ(game::part_of<engine::Scrollbar>(FortressStage_Manager::WaveProgression_Scrollbar)->size(), 0.0f);
}

TEST_F(Waves, AKillTokenFliesToTheWaveBarAndMovesItWhenItArrives) {
  closes_start_panel();
  for (int frame = 0; frame < 10 * kFps && enemies_on_lane() == 0; ++frame) frames(1);
  ASSERT_GT(enemies_on_lane(), 0);
  // Looks the part up anew at each use instead of keeping a pointer across frames.
  const auto bar = [] { return game::part_of<engine::Scrollbar>(FortressStage_Manager::WaveProgression_Scrollbar); };
  const auto handle = [] {
    return game::part_of<engine::Image>(FortressStage_Manager::WaveProgression_Scrollbar_HandleImg);
  };
  kills_every_enemy();
  frames(1);
  EXPECT_EQ(newest_text("NumbersPopUpMotion(Clone)"), "KILL");
  EXPECT_EQ(FortressStage_Manager::EN_per_Wave_counter, 0) << "the bar moves on arrival, not at the death";
  int frame = 0;
  // Ends on the frame the first token arrives, or after a second.
  for (; frame < kFps && FortressStage_Manager::EN_per_Wave_counter == 0; ++frame) frames(1);
  EXPECT_GT(frame, 10) << "the token flies for a while";
  // Leaves one more frame for the rest of the three tokens to be counted.
  frames(1);
  EXPECT_EQ(FortressStage_Manager::EN_per_Wave_counter, 3);
  // Three kills out of the wave's 15 fill a fifth of the bar.
  EXPECT_FLOAT_EQ(bar()->size(), 3.0f / 15.0f);
  EXPECT_EQ(handle()->color, engine::kWhite);
  // Nine frames later the white flash of the arrival has given way to the bar's green.
  seconds(0.15f);
  EXPECT_EQ(handle()->color, (engine::Color{0.2f, 0.7f, 0.0f, 1.0f}));
  EXPECT_EQ(named("NumbersPopUpMotion(Clone)"), 0) << "a token goes as it arrives";
}

TEST_F(Waves, AnEnemyLeftOnTheLaneKeepsTheWaveFromEnding) {
  closes_start_panel();
  // The loop can end with the last group still standing, because that group appears after the
  // frame's kills.
  for (int frame = 0; frame < 30 * kFps && FortressStage_Manager::IsInstancing; ++frame) {
    kills_every_enemy();
    frames(1);
  }
  ASSERT_EQ(FortressStage_Manager::EN_per_wave, 0);
  // A soldier that is no part of the wave stands on the lane; the last kill's check finds it.
  engine::SceneObject& stray = stage.world.create_object("Stray");
  stray.set_tag("EnemySoldier");
  // The stray carries no Enemy_Behaviour, so this passes over it and kills only the real enemies.
  kills_every_enemy();
  // More than twice the 2.3 s in which the wave does end further down.
  seconds(5.0f);
  EXPECT_EQ(FortressStage_Manager::Wave, 1);
  EXPECT_TRUE(FortressStage_Manager::SoldiersAreAlive);
  stage.world.remove(stray);
  // Removing the stray empties the lane but ends nothing by itself, so one more enemy is brought
  // in to die.
  frames(1);
  // Only an enemy's death asks again.
  engine::SceneObject& vehicle =
      stage.world.instantiate(*game::RS_Manager::scenario_prefabs_dict["Enemy_PSWagen"].object_template, nullptr,
                              glm::vec3(-100.0f, 3.2f, -6.0f));
  frames(1);
  vehicle.get<game::Enemy_Behaviour>()->EnemyDies();
  seconds(2.3f);
  EXPECT_EQ(FortressStage_Manager::Wave, 2);
}

TEST_F(Waves, EachWaveEndRaisesTheDifficultyAndSpeedsTheSpawning) {
  closes_start_panel();
  FortressStage_Manager& manager = waves();
  struct Row {
    int wave;
    float difficulty;
    int groups;
    float interval;
  };
  // The rows build on one another and must stay in order. Each step multiplies the difficulty by
  // 1.24 (1.24 times 1.24 is 1.5376) and adds two groups, while the interval shrinks until it
  // rests at 1.5 s.
  for (const Row& row : {Row{2, 1.24f, 7, 3.2762f}, Row{3, 1.5376f, 9, 2.6634f}, Row{4, 1.9066f, 11, 1.7462f},
                         Row{5, 2.3642f, 13, 1.5f}, Row{6, 2.9316f, 15, 1.5f}}) {
    manager._increasesDifficulty();
    SCOPED_TRACE("wave " + std::to_string(row.wave));
    EXPECT_EQ(FortressStage_Manager::Wave, row.wave);
    EXPECT_NEAR(ST_Manager::DifficultyLevel, row.difficulty, 1e-3f);
    EXPECT_EQ(FortressStage_Manager::EN_per_wave, row.groups);
    EXPECT_EQ(FortressStage_Manager::EN_Max_in_Wave, row.groups);
    EXPECT_NEAR(manager.EN_Spawner_counter_limit, row.interval, 1e-3f);
  }
}

TEST_F(Waves, WavesFiveTenAndFifteenAnnounceTheirAchievementWhenTheyEnd) {
  closes_start_panel();
  FortressStage_Manager& manager = waves();
  // 4 is no multiple of five, and 20 is one but lies past the last achievement; both must leave
  // the text empty.
  for (int wave : {4, 5, 10, 15, 20}) {
    game::UI_Manager* ui = game::stage_manager<game::UI_Manager>();
    // Emptied for each wave, so that an earlier announcement cannot pass for a new one.
    game::set_text(ui->Achivements_Announcer_text, "");
    FortressStage_Manager::Wave = wave;
    manager.WaveEnds();
    frames(1);
    const std::string expected = wave % 5 == 0 && wave <= 15 ? std::to_string(wave) + " WAVES ACHIEVED!" : "";
    const auto* announced = game::part_of<engine::Text>(ui->Achivements_Announcer_text);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->text, expected) << "wave " << wave;
  }
}

}  // namespace
