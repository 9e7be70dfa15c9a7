// The game-wide state: stored keys and values, the arcade achievements and their
// availability, and the keep-the-first-instance rule with the persistent game canvas.
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/Tarvo_GameManager.h"

namespace {

using game::Tarvo_GameManager;

class GameStateTest : public ::testing::Test {
 protected:
  // Each test gets cleared statics and an empty in-memory store. The manager keeps its state in
  // statics, so without the reset the coins, flags and records of one test would show up in the
  // next.
  void SetUp() override {
    Tarvo_GameManager::register_statics();
    engine::StaticState::reset_all();
    auto memory = std::make_unique<engine::MemorySettings>();
    settings = memory.get();
    engine::PlatformServices::install(std::move(memory));
  }
  void TearDown() override { engine::PlatformServices::reset(); }

  // Owned by PlatformServices after SetUp, so it must not be used once TearDown has reset the
  // services.
  engine::MemorySettings* settings = nullptr;
};

TEST_F(GameStateTest, FreshInstallReadsZeroEverywhere) {
  Tarvo_GameManager::Reads_Fortress_record();
  Tarvo_GameManager::Reads_Arcade_Achivements();
  EXPECT_EQ(Tarvo_GameManager::FortressRecord, 0);
  // Four stages with three achievements each, numbered from 0, make the 12 keys. They are kept in
  // key order, which is why the first is 1_0 and the last 4_2.
  ASSERT_EQ(Tarvo_GameManager::ArcadeAchivementsDict.size(), 12u);
  for (const auto& [key, value] : Tarvo_GameManager::ArcadeAchivementsDict) EXPECT_EQ(value, 0) << key;
  EXPECT_EQ(Tarvo_GameManager::ArcadeAchivementsDict.begin()->first, "ArcadeAchivement_1_0");
  EXPECT_EQ(Tarvo_GameManager::ArcadeAchivementsDict.rbegin()->first, "ArcadeAchivement_4_2");
  // Reading a missing key gives 0 but does not store that 0.
  EXPECT_TRUE(settings->values().empty());
}

TEST_F(GameStateTest, CoinsAreStoredOnEveryChangeButARunAlwaysStartsWithThree) {
  settings->set("ArcadeCoins", 17);
  Tarvo_GameManager::PlaysArcadeFirstRun();
  EXPECT_TRUE(Tarvo_GameManager::IsArcadeFirstRun);
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 3);
  EXPECT_EQ(settings->get("ArcadeCoins"), 17);  // the start of a run is not stored
  // The argument is a change, not the new total: 3 - 1 stores 2, then 2 + 3 stores 5. The count
  // goes on from the run's three coins, so the 17 stored before is overwritten by the first
  // change.
  Tarvo_GameManager::ArcadeCoins_new_value(-1);
  EXPECT_EQ(settings->get("ArcadeCoins"), 2);
  Tarvo_GameManager::ArcadeCoins_new_value(3);
  EXPECT_EQ(settings->get("ArcadeCoins"), 5);
  Tarvo_GameManager::Resets_ArcadeFirstRun_Status();
  EXPECT_FALSE(Tarvo_GameManager::IsArcadeFirstRun);
}

TEST_F(GameStateTest, StageCompletionAndFortressRecordKeys) {
  Tarvo_GameManager::Saves_Arcade_Stage_status(3);
  Tarvo_GameManager::Saves_Arcade_Stage_status(3);
  EXPECT_EQ(settings->get("ArcadeStageComplete3"), 1);
  // Saving the same stage twice sets the key to 1 again; it neither counts up nor adds a second
  // key.
  EXPECT_EQ(settings->values().size(), 1u);
  Tarvo_GameManager::Saves_Fortress_Achivements(12);
  EXPECT_EQ(settings->get("FortressRecord"), 12);
  EXPECT_EQ(Tarvo_GameManager::FortressRecord, 12);
}

TEST_F(GameStateTest, ResetTutorialsKeepsTheHitsCounterAndEndBarrierFlags) {
  // All six flags are raised first, so a flag that is down afterwards was lowered by the reset,
  // and one still up was left alone by it.
  for (bool* flag :
       {&Tarvo_GameManager::Tutorial_movement_isBeenPlayed, &Tarvo_GameManager::Tutorial_grenade_isBeenPlayed,
        &Tarvo_GameManager::Tutorial_Gold_isBeenPlayed, &Tarvo_GameManager::Tutorial_power_isBeenPlayed,
        &Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed,
        &Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed}) {
    *flag = true;
  }
  Tarvo_GameManager::Resets_Tutorials();
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_movement_isBeenPlayed);
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_grenade_isBeenPlayed);
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_Gold_isBeenPlayed);
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_power_isBeenPlayed);
  EXPECT_TRUE(Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed);
  EXPECT_TRUE(Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed);
}

// Which keys an achievement save writes, given which of the three flags are up.
struct AchievementCase {
  // The flags stand in the order of the achievement numbers they guard: no_killed for 0,
  // no_enemies_through for 1 and hits for 2.
  bool no_killed, no_enemies_through, hits;
  int stage, achievement;
  bool written;
};

// GoogleTest finds this by its name and argument types and uses it to describe a failing case, in
// place of a dump of the struct's bytes.
void PrintTo(const AchievementCase& c, std::ostream* out) {
  *out << "flags " << c.no_killed << c.no_enemies_through << c.hits << ", save " << c.stage << "_" << c.achievement;
}

// Deriving from the fixture gives each parameter row its own SetUp, so no row sees a key stored by
// another.
class AchievementSaveTest : public GameStateTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(AchievementSaveTest, StoresAnAchievementOnlyWhileItsOwnFlagIsUp) {
  const AchievementCase c = GetParam();
  Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available = c.no_killed;
  Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available = c.no_enemies_through;
  Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available = c.hits;
  Tarvo_GameManager::Saves_Arcade_Achivements(c.stage, c.achievement);
  const std::string key = "ArcadeAchivement_" + std::to_string(c.stage) + "_" + std::to_string(c.achievement);
  EXPECT_EQ(settings->get(key), c.written ? 1 : 0);
  // A missing key also reads as 0, so the value alone cannot tell "not written" from "written as
  // 0". The count of stored keys does, and it also shows that no other key was touched.
  EXPECT_EQ(settings->values().size(), c.written ? 1u : 0u);
}

// Most rows raise or lower one flag against the others, so an achievement that followed the wrong
// flag would fail. In the third row, for example, only flag 0 is down and achievement 0 is not
// stored. The last row asks for achievement 3, which has no flag, so nothing is stored even with
// all three up.
INSTANTIATE_TEST_SUITE_P(
    Flags, AchievementSaveTest,
    ::testing::Values(AchievementCase{true, true, true, 2, 0, true}, AchievementCase{true, false, false, 1, 0, true},
                      AchievementCase{false, true, true, 1, 0, false}, AchievementCase{false, true, false, 3, 1, true},
                      AchievementCase{false, true, false, 3, 2, false}, AchievementCase{false, false, true, 4, 2, true},
                      AchievementCase{false, false, false, 4, 2, false},
                      AchievementCase{true, true, true, 4, 3, false}));

TEST_F(GameStateTest, AnAchievementIsEarnedOncePerStage) {
  Tarvo_GameManager::_sets_Arcade_Achivements_Availability(true);
  Tarvo_GameManager::Saves_Arcade_Achivements(2, 2);
  // A save lowers the flag it used and leaves the other two up. Another save of achievement 2
  // would then store nothing until the flag is raised again.
  EXPECT_FALSE(Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  Tarvo_GameManager::Reads_Arcade_Achivements();
  EXPECT_EQ(Tarvo_GameManager::ArcadeAchivementsDict.at("ArcadeAchivement_2_2"), 1);
  EXPECT_EQ(Tarvo_GameManager::ArcadeAchivementsDict.at("ArcadeAchivement_2_0"), 0);
}

TEST_F(GameStateTest, OnlyTheFirstInstanceSurvivesAndKeepsItsOwnCanvas) {
  engine::World world;
  engine::WorldScope scope(world);
  // The canvas is made before the manager is added, so it is already there whenever the manager
  // looks for its child. Each load of the main scene runs this again and makes a second pair with
  // the same names.
  auto build = [](engine::World& w) {
    engine::SceneObject& state = w.create_object("GameState");
    w.create_object("GameCanvas", &state);
    state.add<Tarvo_GameManager>();
  };
  world.set_scene_catalog({{"Main", build}, {"Stage", [](engine::World&) {}}});
  world.load_scene_now(0);
  engine::SceneObject* first = world.find("GameState");
  ASSERT_NE(first, nullptr);
  // The canvas is remembered by id because a second one with the same name appears later;
  // comparing names could not tell them apart.
  const engine::ObjectId first_canvas = first->child("GameCanvas")->id();
  EXPECT_EQ(Tarvo_GameManager::GameCanvas, first_canvas);

  // The stage scene is empty, so what is still alive after this load survived from the main scene.
  world.load_scene_now(1);
  world.load_scene_now(0);  // the main screen again brings a second copy
  // The frame lets the removal of the second copy finish before the objects are counted.
  world.step(1.0f / 60.0f);
  EXPECT_EQ(Tarvo_GameManager::_instance, first->id());
  EXPECT_EQ(Tarvo_GameManager::GameCanvas, first_canvas);
  EXPECT_TRUE(world.alive(Tarvo_GameManager::GameCanvas));
  // Had the second pair stayed there would be four objects, and had only its state object gone
  // there would be three.
  EXPECT_EQ(world.all_objects().size(), 2u);  // the first state and its canvas
}

}  // namespace
