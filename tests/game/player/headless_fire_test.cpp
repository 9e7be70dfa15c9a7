// The program run headless on stage 1 with a scripted finger on the pad: the rifle fires while
// the pad is held, with its clip counting down, and each bullet carries the player's power.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"

namespace {

using game::testing::read_file;

TEST(HeadlessFireTest, HoldingThePadFiresTheRifle) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_headless_fire_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "data");
  const std::filesystem::path script = folder / "hold.txt";
  std::ofstream(script) << "# close the first tutorial, then hold the pad in its resting place\n"
                           "6.0 click Ok_Button\n"
                           "6.5 down 0.5 0.15\n";
  const std::filesystem::path dump = folder / "state.json";
  const std::string command = "timeout 120 " HEDGEROW_TEST_BINARY_DIR
                              "/app/hedgerow --headless --scene 1 --seconds 8 "
                              "--data-dir " +
                              (folder / "data").string() + " --input " + script.string() + " --dump-state " +
                              dump.string() + " >" + (folder / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << read_file(folder / "out.txt");

  const nlohmann::json state = nlohmann::json::parse(read_file(dump));
  const nlohmann::json& statics = state["statics"];
  // Stage 1 places its soldier 5 s in; without one nothing below could fire.
  ASSERT_EQ(state["objects"].value("Player01", 0), 1) << state.dump(2);
  ASSERT_TRUE(statics["ST_Manager.StageIsRunning"].get<bool>()) << "the first tutorial did not close";
  // 1.5 s of held pad at one shot every 0.18 s: 8 shots, all still in flight.
  EXPECT_GE(state["objects"].value("ShotsPlayer01", 0), 6) << state.dump(2);
  EXPECT_LE(statics["Guns_Behaviour.GunAmmo"].get<float>(), 10.0f);
  EXPECT_EQ(statics["Player_Manager.Power"].get<int>(), 20);
  std::filesystem::remove_all(folder);
}

}  // namespace
