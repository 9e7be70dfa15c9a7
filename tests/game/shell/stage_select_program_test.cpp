// The stage-select shell (scene 6) through the hedgerow program: a stage button loads that
// stage on top of the screen, Escape and the stage's pause button open the shell's own pause
// menu (Escape closes it again), and its quit button unloads the stage and gives the screen,
// and its buttons, back.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"
#include "tests/platform/scratch_folder.h"

namespace {

using game::testing::read_file;
using game::testing::run_headless;

// Scene index handed to run_headless as the start scene, and again the index the second test
// expects to be active once both stages are gone.
constexpr int kStageSelectScene = 6;

// Each search restarts one character past the last hit, so overlapping matches count too: "aa" in
// "aaa" gives 2. Matches inside longer lines count as well, unlike a whole-line comparison.
int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One script covers three things: the load, a press that has to be ignored while the stage runs,
// and two openings of the pause menu. The dump is taken at 8 s, a second into the second pause, so
// the open menu is what the state shows.
TEST(StageSelectProgram, TheSurvivorButtonLoadsStageFourOnTopAndItsPauseIsTheShells) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("play.txt",
               "1 click SurvivorButton\n"
               "1.5 click Stage01Button\n"  // the screen is off while a stage runs
               "6 key Escape\n"
               "6.5 key Escape\n"
               "7 click PauseButton\n");
  const nlohmann::json state = run_headless(folder.path(), kStageSelectScene, 8);
  const std::string log = read_file(folder.path("log.txt"));
  // A single load message shows that the press at 1.5 s did nothing; had Stage01Button still
  // answered, there would be two.
  EXPECT_EQ(count_of(log, "Stage is been loaded"), 1) << log;
  // The message has no space between the number and "is", so the searched text has to be written
  // the same way.
  EXPECT_NE(log.find("STAGE 4is been loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("Opens Pause Menu"), std::string::npos) << "the stage's own pause stays shut\n" << log;

  EXPECT_EQ(state["scene"], 4) << "the stage is the active scene";
  const nlohmann::json& statics = state["statics"];
  EXPECT_EQ(statics["Game_Manager.CurrentStage"], 4);
  EXPECT_EQ(statics["Game_Manager.CurrentStageName"], "STAGE 4");
  EXPECT_EQ(statics["Game_Manager.ST_Managers"], "00_STAGE_MANAGERS");
  EXPECT_EQ(statics["ST_Manager.CurrentStageBuildIndex"], 4);
  EXPECT_FLOAT_EQ(statics["ST_Manager.DifficultyLevel"].get<float>(), 1.5f);
  // Shell and stage each keep a flag of this name. The shell's is set and the stage's is clear, so
  // the press on PauseButton at 7 s reached the shell's menu.
  EXPECT_EQ(statics["Game_Manager.PauseMenuIsOpened"], true);
  EXPECT_EQ(statics["UI_Manager.PauseMenuIsOpened"], false);
  // A tag absent from the dump reads as 0. Exactly one means that the menu opened at 6 s went away
  // before the one from 7 s came up.
  EXPECT_EQ(state["objects"].value("PauseMenu", 0), 1);
  EXPECT_EQ(state["ui"]["RetryStageButton"]["active"], false) << "the shell offers no retry";
  EXPECT_FLOAT_EQ(state["audio"]["looping"]["AudioBackGround_Speaker"]["volume"].get<float>(), 0.25f);
  // Frozen from 6 to 6.5 s and again from 7 s on.
  EXPECT_NEAR(state["time"].get<double>(), 6.5, 0.05) << "game time stands still while paused";
}

// Two full rounds of load, pause and quit, with a different stage each time, because only a second
// load proves that the first quit gave the buttons back.
TEST(StageSelectProgram, QuitUnloadsTheStageAndTheScreenTakesPressesAgain) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("play.txt",
               "1 click Stage01Button\n"
               "4 key Escape\n"
               "5 click QuitButton\n"
               "6 click Stage02Button\n"
               "8 key Escape\n"
               "9 click QuitButton\n");
  const nlohmann::json state = run_headless(folder.path(), kStageSelectScene, 10);
  const std::string log = read_file(folder.path("log.txt"));
  const std::size_t first = log.find("STAGE 1is been loaded");
  const std::size_t unload = log.find("Unloads Stage");
  const std::size_t second = log.find("STAGE 2is been loaded");
  // These checks must end the test on a missing message: npos is the largest size_t, so a lost
  // "Unloads Stage" would still pass as coming after the first load.
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(unload, std::string::npos) << log;
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_LT(first, unload);
  EXPECT_LT(unload, second);
  // The order checks above use the first unload only; the count adds the one after the second
  // stage.
  EXPECT_EQ(count_of(log, "Unloads Stage"), 2) << log;

  EXPECT_EQ(state["scene"], kStageSelectScene);
  EXPECT_EQ(state["scene_name"], "STAGE SELECT");
  EXPECT_EQ(state["statics"]["Game_Manager.CurrentStage"], 0);
  EXPECT_EQ(state["statics"]["Game_Manager.PauseMenuIsOpened"], false);
  EXPECT_EQ(state["statics"]["ST_Manager.Player01IsOnStage"], false);
  const nlohmann::json& objects = state["objects"];
  for (const char* tag : {"PauseMenu", "StageCanvas", "Player01", "StageTriggerFront"}) {
    EXPECT_EQ(objects.value(tag, 0), 0) << tag << " left behind";
  }
  EXPECT_EQ(objects.value("InicialScreenCanvas", 0), 1);
  // Of the 10 s run, 4 to 5 s and 8 to 9 s are spent paused, which leaves 8 s of game time.
  EXPECT_NEAR(state["time"].get<double>(), 8.0, 0.05) << "game time runs again after each quit";
}

}  // namespace
