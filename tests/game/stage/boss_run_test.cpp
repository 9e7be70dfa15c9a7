// The last stage's boss fight as the program plays it headless, from a new run at scene 4:
//   HEDGEROW_ASSETS=COPY hedgerow --headless --scene 4 --input F --log FILE --dump-state FILE --data-dir DIR
// on a copy of the game's assets whose stage 4 keeps only the boss's stretch of its lane (its
// prelude, blocker, boss and stage end, moved up the lane to where the fight was tuned: the
// boss charges its turbo on its own clock from the stage's start), so the fight starts within a minute.
// The soldier runs up to the boss; the prelude takes the pad out of play until the SuperPSWagen
// wakes; then the script presses again and steps the soldier between four places in front of
// the boss's hull, each held a little less than a bullet's flight, so the aimed bullets pass
// where he was while his own shots hit the hull. The boss fires, its turbo fills the air, gold
// rains, and its death chain ends in the stage clear that stores the stage and, as the last
// arcade stage, returns to the main screen.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"
#include "tests/mirrored_resources.h"

namespace {

using game::testing::read_file;

// A hair right of the lane's middle: exactly at the pad's middle the soldier keeps the reach of
// the side the pad was last on.
constexpr double kLaneMiddle = -6.75;

// The pad's x (a screen fraction) that puts the soldier at lane position z, the pad's own
// mapping: z = 83.19 x - 48.35 on either side of the middle.
double pad_for(double z) { return (z + 48.35) / 83.19; }

// The time of the first log line with that message, or -1.
double logged_at(const std::string& log, const std::string& message) {
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && line.substr(tab + 1) == message) return std::stod(line.substr(0, tab));
  }
  return -1.0;
}

int times_logged(const std::string& log, const std::string& message) {
  int count = 0;
  for (std::size_t at = log.find("\t" + message + "\n"); at != std::string::npos;
       at = log.find("\t" + message + "\n", at + 1)) {
    ++count;
  }
  return count;
}

// Stage 4 with only the boss's stretch of the lane, moved `ahead` units nearer the start.
std::string boss_stretch_of_stage_four(double ahead) {
  nlohmann::json stage =
      nlohmann::json::parse(read_file(std::filesystem::path(HEDGEROW_SOURCE_RESOURCES) / "scenes/Stage4.scene.json"));
  for (nlohmann::json& root : stage["objects"]) {
    if (root.value("name", "") != "EnemiesAndObstaclesHolder") continue;
    double prelude = 0.0;
    for (const nlohmann::json& laid : root["children"]) {
      if (laid.value("name", "") == "BossPrelude") prelude = laid["position"][0];
    }
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json laid : root["children"]) {
      const double x = laid["position"][0];
      const bool enemy = laid.value("template", "").find("scenario_gameprefabs/") != std::string::npos;
      if (x > prelude || enemy) continue;
      laid["position"][0] = x + ahead;
      kept.push_back(laid);
    }
    root["children"] = kept;
  }
  return stage.dump(1);
}

class BossRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "data");
    testing_support::mirror_with(HEDGEROW_SOURCE_RESOURCES, folder / "assets" / "resources", "scenes/Stage4.scene.json",
                                 boss_stretch_of_stage_four(630.0));
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Tutorials closed as they open, the pad held once the first one is gone and, from a boss
  // woken at `wake`, the dodge in front of its hull.
  void write_script(double wake, double until) {
    std::vector<std::pair<double, std::string>> events = {
        {6.0, "click Ok_Button"}, {6.3, "up"}, {6.5, "down 0.5 0.15"}};
    for (int second = 12; second < until; ++second) events.emplace_back(second + 0.5, "click Ok_Button");
    if (wake >= 0.0) {
      events.emplace_back(wake + 0.2, "up");
      events.emplace_back(wake + 0.3, "down " + std::to_string(pad_for(kLaneMiddle)) + " 0.15");
      const double places[] = {-11.0, -8.1, -5.2, -2.3};
      int step = 0;
      for (double t = wake + 0.5; t < until; t += 0.8) {
        events.emplace_back(t, "move " + std::to_string(pad_for(places[step++ % 4])) + " 0.15");
      }
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ofstream script(folder / "play.txt");
    for (const auto& [time, event] : events) script << std::to_string(time) << " " << event << "\n";
  }
  nlohmann::json run(double seconds, std::string& log) {
    nlohmann::json dump =
        game::testing::run_headless(folder, 4, seconds, "HEDGEROW_ASSETS=" + (folder / "assets").string());
    log = read_file(folder / "log.txt");
    return dump;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_boss_run_" + std::to_string(getpid()));
};

TEST_F(BossRunTest, TheLastBossFallsToAPlayerWhoDodgesAndItsClearReturnsToTheMainScreen) {
  // Where the prelude and the boss are reached follows from the layout; a first run finds out.
  std::string log;
  write_script(-1.0, 60.0);
  run(60.0, log);
  const double prelude = logged_at(log, "Music FO Collider hit");
  const double wake = logged_at(log, "WHOLE BOSS activated from stage trigger front");
  ASSERT_GT(prelude, 10.0) << log;
  ASSERT_GT(wake, prelude);
  const std::vector<std::string> waking = {"BOSS decalres childs", "BOSS Activates childs", "CHILD gets active",
                                           "Gold Rewarding while boss fight STARTED"};
  for (const std::string& line : waking) EXPECT_NEAR(logged_at(log, line), wake, 1e-3) << line;

  // Between the prelude and the waking the pad is out of play and the soldier makes for the middle.
  write_script(wake, wake + 300.0);
  const nlohmann::json during_prelude = run(prelude + 0.5, log)["statics"];
  EXPECT_FALSE(during_prelude["ScreenController_Manager._buttonIsAvailable"].get<bool>());
  EXPECT_FALSE(during_prelude["ScreenController_Manager._buttonIsPressed"].get<bool>());
  EXPECT_FALSE(during_prelude["Boss_Behaviour.BossIsAlive"].get<bool>());

  // Firing at the normal rate and, ten seconds on, in the turbo: many more shots in the air.
  const int normal = run(wake + 8.0, log)["objects"]["ShotsEnemy"].get<int>();
  const nlohmann::json turbo = run(wake + 12.5, log);
  EXPECT_TRUE(turbo["statics"]["Boss_Behaviour.BossIsAlive"].get<bool>());
  EXPECT_TRUE(turbo["statics"]["ScreenController_Manager._buttonIsAvailable"].get<bool>()) << "the pad works again";
  EXPECT_GT(turbo["objects"]["ShotsEnemy"].get<int>(), 2 * normal) << "normal: " << normal;

  // The whole fight, the death chain, the clear and 7 s later the main screen.
  const nlohmann::json after = run(wake + 300.0, log);
  EXPECT_EQ(after["scene"], 0) << "stage 4's clear loads the main screen";
  const nlohmann::json& played = after["audio"]["played"];
  EXPECT_EQ(played.value("BossIncoming_Sound", 0), 6) << "the prelude's six warning pulses";
  EXPECT_EQ(played.value("Attack_Sound", 0), 3) << "the boss wakes with three calls to attack";
  EXPECT_GT(played.value("EnemyShot_Heavy_Sound", 0), 500) << "the boss and its children fire all fight long";
  EXPECT_GE(played.value("Explosion_Sound", 0), 21) << "the death chain's blasts";
  EXPECT_EQ(played.value("Victory_Sound", 0), 1);
  const std::string reported = read_file(folder / "data" / "analytics.jsonl");
  EXPECT_NE(reported.find(R"("event":"Stage Cleared","values":{"Stage Index":4})"), std::string::npos) << reported;
  EXPECT_GT(times_logged(log, "Gold from Boss instantiated"), 20) << "gold rains all through the fight";
  EXPECT_EQ(times_logged(log, "Random IN 0") + times_logged(log, "Random IN 1"),
            times_logged(log, "Gold from Boss instantiated"));
  const nlohmann::json stored = nlohmann::json::parse(read_file(folder / "data" / "settings.json"));
  EXPECT_EQ(stored.value("ArcadeStageComplete4", 0), 1);
  EXPECT_EQ(stored.value("ArcadeAchivement_4_0", 0), 1) << "cleared without falling";
}

}  // namespace
