// Resetting the statics puts the game back where a fresh process starts. After stage 1 has been
// played for a while (the soldier placed, tutorials seen, enemies killed, gold gathered), the
// reset gives every static the value it had before the play, and stage 1 booted again in the
// same process dumps the same state, static for static and object for object, as stage 1 booted
// in a new hedgerow process and played the same way.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_program.h"
#include "app/state_dump.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_statics.h"
#include "tests/game/program_run.h"

namespace {

using game::testing::read_file;

// Every static as the dump shows it, held objects as "" (no world resolves them).
nlohmann::json statics_now() {
  engine::World none;
  engine::WorldScope scope(none);
  return app::dump_state(none)["statics"];
}

int enemies(const nlohmann::json& dump) {
  return dump["objects"].value("Enemy", 0) + dump["objects"].value("EnemySoldier", 0);
}

class StaticsResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream script(folder / "play.txt");
    script << "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
    for (int second = 12; second < 40; ++second) script << second << ".5 click Ok_Button\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Stage 1 for 40 s: the soldier is placed, tutorials are seen, enemies are killed and gold
  // is gathered.
  nlohmann::json play_a_while(const nlohmann::json& fresh) {
    const nlohmann::json played = run_here("played", 40.0);
    const nlohmann::json& statics = played["statics"];
    EXPECT_TRUE(statics["ST_Manager.Player01IsOnStage"].get<bool>()) << "the soldier was placed";
    EXPECT_TRUE(statics["Tarvo_GameManager.Tutorial_hitsCounter_isBeenPlayed"].get<bool>());
    EXPECT_GT(statics["Player_Manager.GoldInt_Current"].get<float>(), 0.0f) << "gold was gathered";
    EXPECT_LT(enemies(played), enemies(fresh)) << "enemies were killed";
    return played;
  }

  // Stage 1 for `seconds` with the pad held, in this process, each run with its own data folder.
  nlohmann::json run_here(const std::string& name, double seconds) {
    app::RunOptions options;
    options.headless = true;
    options.scene = 1;
    options.seconds = seconds;
    options.data_dir = (folder / name).string();
    options.input_file = (folder / "play.txt").string();
    options.log_file = (folder / (name + ".log")).string();
    options.dump_state_file = (folder / (name + ".json")).string();
    options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
    EXPECT_EQ(app::run_game(options), 0) << read_file(options.log_file);
    return nlohmann::json::parse(read_file(options.dump_state_file));
  }

  // The same run in a new hedgerow process.
  nlohmann::json run_fresh(const std::string& name, double seconds) {
    const std::filesystem::path dump = folder / (name + ".json");
    const std::string command = "timeout 120 " HEDGEROW_TEST_BINARY_DIR
                                "/app/hedgerow --headless --scene 1 --seconds " +
                                std::to_string(seconds) + " --data-dir " + (folder / name).string() + " --input " +
                                (folder / "play.txt").string() + " --dump-state " + dump.string() + " >" +
                                (folder / (name + ".out")).string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << read_file(folder / (name + ".out"));
    return nlohmann::json::parse(read_file(dump));
  }

  const std::filesystem::path folder = [] {
    const std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("hedgerow_statics_reset_" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
};

TEST_F(StaticsResetTest, AStageBootedAgainAfterPlayDumpsAsAFreshBoot) {
  const double replay_seconds = 8.0;  // past the soldier's placement, the first tutorial and the first shots
  const nlohmann::json fresh = run_fresh("fresh", replay_seconds);

  const nlohmann::json played = play_a_while(fresh);
  ASSERT_NE(played["statics"], fresh["statics"]);

  const nlohmann::json replayed = run_here("replayed", replay_seconds);
  for (const auto& [key, value] : fresh["statics"].items()) {
    EXPECT_EQ(replayed["statics"].value(key, nlohmann::json()), value) << key;
  }
  EXPECT_EQ(replayed["statics"].size(), fresh["statics"].size());
  EXPECT_EQ(replayed["objects"], fresh["objects"]);
  EXPECT_EQ(replayed["frame"], fresh["frame"]);
}

// Also the statics that a stage's own start sets again (the gold, the clip), which the replay
// above cannot tell apart.
TEST_F(StaticsResetTest, TheResetAfterPlayRestoresEveryStaticsValueFromBefore) {
  game::register_game_statics();
  engine::StaticState::reset_all();
  const nlohmann::json before = statics_now();
  play_a_while(run_fresh("fresh", 8.0));
  ASSERT_NE(statics_now(), before);
  engine::StaticState::reset_all();
  const nlohmann::json after = statics_now();
  for (const auto& [key, value] : before.items()) EXPECT_EQ(after.value(key, nlohmann::json()), value) << key;
  EXPECT_EQ(after.size(), before.size());
}

}  // namespace
