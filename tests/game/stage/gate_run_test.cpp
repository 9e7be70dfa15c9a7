// The program run headless through stage 1's first stretch, the pad held and every tutorial
// closed: the camera blocker stops the run in front of the gate, and the gate's fall sets it
// going again 1.5 units a second faster and sways the camera; the soldier runs over the power
// pickup the gate leaves. On the way the enemies take hits into the combo and hit back. The
// pad sweeps the soldier across the lane until the gate comes near, so that he shoots the
// enemies at the lane's sides before they reach the end barrier behind him (each one that does
// costs him 20 adrenaline), and then holds him in the middle, in front of the gate.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"

namespace {

using game::testing::read_file;

class GateRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "data");
    // Events by time: the movement tutorial's OK, then the pad held from 6.5 s.
    std::multimap<double, std::string> events = {{6.0, "click Ok_Button"}, {6.5, "down 0.5 0.15"}};
    // Left, middle, right, middle, a step every 0.75 s; the middle a hair right of it, so that
    // the pad's push to the side is gone there.
    const char* sweep[] = {"0.3", "0.501", "0.7", "0.501"};
    for (int step = 0; step < 36; ++step)
      events.emplace(7.0 + 0.75 * step, std::string("move ") + sweep[step % 4] + " 0.15");
    events.emplace(34.0, "move 0.501 0.15");
    // Each later tutorial (the hit combo, gold, power, the grenade) is closed a moment after it opens.
    for (int second = 12; second < 90; ++second) events.emplace(second + 0.5, "click Ok_Button");
    std::ofstream script(folder / "play.txt");
    for (const auto& [time, event] : events) script << time << " " << event << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The state dump after `seconds` of the run, and its log in `log`.
  nlohmann::json run(int seconds, std::string& log) {
    nlohmann::json dump = game::testing::run_stage_one(folder, seconds);
    log = read_file(folder / "log.txt");
    return dump;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_gate_run_" + std::to_string(getpid()));
};

TEST_F(GateRunTest, TheBlockerHoldsTheRunUntilTheGateFallsThenItRunsFasterAndSways) {
  std::string log;
  const nlohmann::json held = run(40, log);
  const nlohmann::json& at_gate = held["statics"];
  ASSERT_TRUE(at_gate["ST_Manager.Player01IsOnStage"].get<bool>());
  EXPECT_TRUE(at_gate["ST_Manager.CamBlockIsBeenHit"].get<bool>()) << "the soldier reached the blocker";
  EXPECT_FALSE(at_gate["ST_Manager.CameraIsMoving"].get<bool>());
  EXPECT_TRUE(at_gate["ST_Manager.GateIsOnStage"].get<bool>());
  EXPECT_FLOAT_EQ(at_gate["ST_Manager.CameraNormalSpeed"].get<float>(), 9.0f);
  EXPECT_EQ(log.find("Camera changing Position"), std::string::npos);
  EXPECT_EQ(at_gate["Player_Manager.Power"].get<int>(), 20);
  // On the way the enemies woke, took the rifle's hits into the combo and hit back.
  EXPECT_NE(log.find("HitsCounter gets active"), std::string::npos);
  EXPECT_LT(at_gate["Player_Manager.AdrenalineFloat"].get<float>(), 200.0f)
      << "enemy bullets and shells cost adrenaline";

  const nlohmann::json released = run(60, log);
  const nlohmann::json& after = released["statics"];
  EXPECT_FALSE(after["ST_Manager.GateIsOnStage"].get<bool>());
  EXPECT_FALSE(after["ST_Manager.CamBlockIsBeenHit"].get<bool>());
  EXPECT_TRUE(after["ST_Manager.CameraIsMoving"].get<bool>());
  EXPECT_FLOAT_EQ(after["ST_Manager.CameraNormalSpeed"].get<float>(), 10.5f);
  EXPECT_NE(log.find("Camera changing Position"), std::string::npos) << "the camera sways";
  EXPECT_EQ(after["Player_Manager.Power"].get<int>(), 25) << "the soldier ran over the power pickup the gate left";
}

}  // namespace
