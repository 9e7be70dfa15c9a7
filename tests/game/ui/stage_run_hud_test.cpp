// A minute of stage 1 played headless by the program, the pad held from 6.5 s and every tutorial
// closed: the sounds of the battle were asked for on the stage's speakers, and the HUD shows the
// player's values as the state dump holds them.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/common/number_text.h"
#include "tests/game/program_run.h"

namespace {

using nlohmann::json;

// Writes an input script into a temporary folder, has the program play stage 1 from it for 60
// seconds and checks the state dump that comes back. Sound counts are held to lower bounds, while
// the HUD's texts and bars are recomputed from the player's values in the same dump.
class StageRunHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "data");
    // The stream closes when SetUp returns, so the script is fully on disk before the program
    // reads it.
    std::ofstream script(folder / "play.txt");
    script << "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
    // An OK press every second from 7 to 59 closes the panels that would otherwise hold up the
    // battle.
    for (int second = 7; second < 60; ++second) script << second << " click Ok_Button\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The process id keeps test processes running side by side out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_stage_run_hud_" + std::to_string(getpid()));
};

TEST_F(StageRunHudTest, AMinuteOfBattleSoundsItsShotsHitsExplosionsAndVoicesAndTheHudShowsThePlayer) {
  const json dump = game::testing::run_stage_one(folder, 60);
  const json& played = dump["audio"]["played"];
  // A sound that never played has no key; value() then gives 0, so the check fails with a number.
  auto starts = [&](const char* key) { return played.value(key, 0); };
  EXPECT_GT(starts("PlayerShot_Low_Sound"), 100) << "the rifle fires while the pad is held";
  EXPECT_GT(starts("HitConfirm_Sound"), 20);
  EXPECT_GT(starts("EnemyShot_Low_Sound") + starts("EnemyShot_Middle_Sound") + starts("EnemyShot_Heavy_Sound"), 50);
  EXPECT_GT(starts("Explosion_Sound"), 5) << "enemy shells burst";
  // One death voice of the three is enough.
  EXPECT_GE(
      starts("EnemySoldierDies_01_Sound") + starts("EnemySoldierDies_02_Sound") + starts("EnemySoldierDies_03_Sound"),
      1);
  EXPECT_GE(starts("Go_Sound") + starts("Attack_Sound"), 1) << "the word flashes call out";
  EXPECT_GE(starts("PlayerGetsHit_Sound"), 1);
  EXPECT_GE(starts("Fanfare_Sound"), 2) << "the tutorials";
  EXPECT_GE(starts("Reload_Sound"), 5);
  EXPECT_EQ(dump["audio"]["looping"]["AudioBackGround_Speaker"]["clip"], "Stage1Music_S");

  const json& statics = dump["statics"];
  const json& ui = dump["ui"];
  const float adrenaline = statics["Player_Manager.AdrenalineFloat"].get<float>();
  const float gold = statics["Player_Manager.GoldInt_Current"].get<float>();
  EXPECT_LT(adrenaline, 200.0f) << "the enemies hit back";
  // The text shows the whole part: 187.9 reads "187".
  EXPECT_EQ(ui["AdrenalineText"]["text"], std::to_string(static_cast<int>(std::floor(adrenaline))));
  // The bar is full at 250, so 200 would give 0.8.
  EXPECT_NEAR(ui["AdrenalineBar"]["scrollbar_size"].get<float>(), adrenaline / 250.0f, 1e-5f);
  EXPECT_EQ(ui["PowerText"]["text"], std::to_string(statics["Player_Manager.Power"].get<int>()));
  EXPECT_EQ(ui["GoldText"]["text"], game::float_text(gold));
  // The gold bar is full at 1500, so 300 gold would give 0.2.
  EXPECT_NEAR(ui["GoldScrollbar"]["scrollbar_size"].get<float>(), gold / 1500.0f, 1e-5f);
}

}  // namespace
