// The main screen through the hedgerow program: progress from a settings.json written before
// the run shows in the state dump's ui, and the arcade menu's play button leads into stage 1
// two seconds after the press, with "ARCADE" reported once and three coins.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"
#include "tests/platform/scratch_folder.h"

namespace {

using game::testing::read_file;
using game::testing::run_headless;

TEST(MainScreenProgram, StoredProgressShowsAsStarsAndBackground) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("data/settings.json", R"({"FortressRecord": 14, "ArcadeStageComplete2": 1, "ArcadeStageComplete3": 1,)"
                                     R"( "ArcadeAchivement_4_1": 1})");
  folder.write("play.txt", "");
  const nlohmann::json ui = run_headless(folder.path(), 0, 1)["ui"];
  EXPECT_EQ(ui["ArcadeBackground"]["sprite"], "ArcadeMenuBackground_spr_3");
  EXPECT_EQ(ui["FortressAchivement_0"]["sprite"], "Star_1_UI");
  EXPECT_EQ(ui["FortressAchivement_1"]["sprite"], "Star_1_UI");
  EXPECT_EQ(ui["FortressAchivement_2"]["sprite"], "Star_0_UI");
  EXPECT_EQ(ui["ArcadeAchivement_4_1"]["sprite"], "Star_1_UI");
  EXPECT_EQ(ui["ArcadeAchivement_4_0"]["sprite"], "Star_0_UI");
  EXPECT_EQ(ui["00_MainMenuCanvas"]["group_alpha"], 1.0);
  EXPECT_EQ(ui["00_ArcadeMenuCanvas"]["interactable"], false);
}

TEST(MainScreenProgram, ArcadePlayLoadsStageOneOnceAfterTheLeave) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("play.txt",
               "1 click ArcadeMenuButton\n"
               "2 click ArcadePlayButton\n"
               "2.2 click ArcadePlayButton\n");
  const nlohmann::json state = run_headless(folder.path(), 0, 10);
  EXPECT_EQ(state["scene"], 1);
  EXPECT_EQ(state["statics"]["Tarvo_GameManager.ArcadeCoins"], 3);

  const std::string log = read_file(folder.path("log.txt"));
  const std::size_t loaded = log.find("STAGE 1is been loaded");
  ASSERT_NE(loaded, std::string::npos) << log;
  EXPECT_EQ(log.substr(log.rfind('\n', loaded) + 1, 4), "4.01") << log;  // 2 s after the press at 2 s

  std::istringstream events(read_file(folder.path("data/analytics.jsonl")));
  int arcade_reports = 0;
  for (std::string line; std::getline(events, line);) {
    if (nlohmann::json::parse(line)["values"].value("Button", "") == "ARCADE") ++arcade_reports;
  }
  EXPECT_EQ(arcade_reports, 1);
}

}  // namespace
