// The fortress through the hedgerow program: its start-up as the state dump shows it, and the
// whole game from the main screen: an arcade stage left from its pause menu, then a fortress
// run that uses its one continue, ends in game over with a new record and returns to the main
// screen, whose stars follow the stored record.
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"
#include "tests/platform/scratch_folder.h"

namespace {

using game::testing::read_file;
using game::testing::run_headless;

int occurrences(const std::string& text, const std::string& part) {
  int found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

TEST(FortressProgram, TheStartUpShowsTheFirstBannerTheWaveAndTheStoredRecord) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("data/settings.json", R"({"FortressRecord": 4})");
  folder.write("play.txt", "");
  const nlohmann::json state = run_headless(folder.path(), 5, 6);
  const nlohmann::json& ui = state["ui"];
  EXPECT_EQ(ui["WaveText"]["text"], "1");
  EXPECT_EQ(ui["WaveTopText"]["text"], "4");
  bool banner = false;
  for (const auto& [name, shown] : ui.items()) banner = banner || shown.value("text", "") == "WAVE 1\nINCOMING";
  EXPECT_TRUE(banner) << ui.dump(1);
  EXPECT_EQ(state["statics"]["FortressStage_Manager.IsInstancing"], true);
  EXPECT_EQ(state["objects"].value("Barrier", 0), 3);
}

// The soldier sweeps the lane with the pad held; every half second a click on the down menu's
// continue, which only the first fall's menu answers. The second fall ends the run at once with
// a new record; its panel waits for the quit near the end.
std::string whole_game_script() {
  std::ostringstream script;
  script << "1 click ArcadeMenuButton\n2 click ArcadePlayButton\n9.5 click Ok_Button\n11 key Escape\n"
            "12 click QuitButton\n18 click FortressMenuButton\n19 click FortressPlayButton\n"
            "26.5 click Ok_Button\n27 down 0.5 0.15\n";
  const float sweep[] = {0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f,
                         0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f};
  int step = 0;
  for (double t = 27.5; t < 1490.0; t += 0.5, ++step) {
    script << t << " move " << sweep[step % 16] << " 0.15\n" << t + 0.25 << " click ContinueButton\n";
  }
  script << "1495 click QuitButton\n";
  return script.str();
}

TEST(FortressProgram, TheWholeGameFromTheMainScreenToARecordAndBack) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("play.txt", whole_game_script());
  const nlohmann::json state = run_headless(folder.path(), 0, 1500);
  const std::string log = read_file(folder.path("log.txt"));
  EXPECT_EQ(state["scene"], 0) << log;
  EXPECT_NE(log.find("STAGE 1is been loaded"), std::string::npos);
  EXPECT_NE(log.find("FORTRESSis been loaded"), std::string::npos);
  EXPECT_EQ(occurrences(log, "Prepares to quit game"), 2) << "the pause menu's quit, then the record panel's";
  EXPECT_EQ(occurrences(log, "Fortress_Game_Continues"), 1) << "one continue per run";
  EXPECT_EQ(occurrences(log, "Advert shown: stageclearvideo"), 1);

  // The record is the wave the run ended in, stored, and the main screen's stars follow it.
  const int wave = state["statics"]["FortressStage_Manager.Wave"];
  EXPECT_GE(wave, 1);
  const nlohmann::json settings = nlohmann::json::parse(read_file(folder.path("data/settings.json")));
  EXPECT_EQ(settings["FortressRecord"], wave);
  for (int star = 0; star < 3; ++star) {
    EXPECT_EQ(state["ui"]["FortressAchivement_" + std::to_string(star)]["sprite"],
              wave >= 5 * (star + 1) ? "Star_1_UI" : "Star_0_UI")
        << "star " << star << " for a record of " << wave;
  }

  std::istringstream events(read_file(folder.path("data/analytics.jsonl")));
  std::string buttons;
  for (std::string line; std::getline(events, line);) {
    buttons += nlohmann::json::parse(line)["values"].value("Button", "?") + ";";
  }
  EXPECT_EQ(buttons, "ARCADE;PAUSE;QUIT GAME;FORTRESS;QUIT GAME;");
}

}  // namespace
