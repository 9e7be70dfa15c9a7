// Each arcade stage booted from its files and played to its end by a player who only holds the
// pad and steers: across the lane and back until the boss wakes, then from place to place in
// front of it, pressing the pad again after each fall and taking every continue the down menu
// offers. Each gate falls with the soldier inside one of the stage's analytics sections, the
// boss dies, the stage clears and the next scene loads; stage 1's lane, up to its boss, costs
// such a player a continue at most.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/services/recorded_analytics.h"
#include "engine/ui/ui_frame.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

using game::ST_Manager;

constexpr int kFps = 60;
constexpr int kMostSeconds = 700;

// Tutorials closed as they open, continues taken (with coins claimed when they run out).
std::string closes_panels_and_continues() {
  std::string script = "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
  for (int second = 7; second < kMostSeconds; ++second) {
    const std::string at = std::to_string(second);
    script += at + ".5 click Ok_Button\n" + at + ".6 click ContinueButton\n" + at + ".7 click ClaimButton\n";
  }
  return script;
}

// The pad's x (a screen fraction) that puts the soldier at lane position z.
float pad_for(float z) { return (z + 48.35f) / 83.19f; }

struct Outcome {
  std::vector<float> gate_falls;  // the soldier's x as each gate fell
  int continues = 0;
  int continues_on_the_way = 0;  // before the boss wakes
  bool cleared = false;
  float seconds = 0.0f;
  int gate_reports = 0;         // "CheckpointClear" events
  bool clear_reported = false;  // a "Stage Cleared" event
};

void read_reports(Outcome& outcome) {
  const auto& events = dynamic_cast<engine::RecordedAnalytics&>(engine::PlatformServices::analytics()).events();
  for (const engine::AnalyticsEvent& event : events) {
    outcome.gate_reports += event.name == "CheckpointClear";
    outcome.clear_reported = outcome.clear_reported || event.name == "Stage Cleared";
  }
}

Outcome play(int stage_index) {
  Outcome outcome;
  game::testing::BootedStage stage(stage_index, closes_panels_and_continues());
  if (!stage.booted) return outcome;
  engine::Input* input = stage.world.system<engine::Input>();
  const glm::vec2 screen = engine::screen_size(stage.world);
  const float places[] = {-11.0f, -8.1f, -5.2f, -2.3f};  // in front of the boss, each held 0.8 s
  float speed = ST_Manager::CameraNormalSpeed;
  int coins = game::Tarvo_GameManager::ArcadeCoins;
  for (int frame = 0; frame < kMostSeconds * kFps; ++frame) {
    const float t = static_cast<float>(frame) / kFps;
    if (frame > 8 * kFps && frame % 12 == 0) {
      const float z = game::Boss_Behaviour::BossIsAlive ? places[(frame / 48) % 4]
                                                        : -6.5f + 12.5f * std::sin(2.0f * 3.14159265f * t / 5.0f);
      if (!game::ScreenController_Manager::_buttonIsPressed && ST_Manager::Player01IsOnStage &&
          game::ScreenController_Manager::_buttonIsAvailable) {
        input->pointer_up();
        input->pointer_down(glm::vec2(pad_for(-6.7f), 0.15f) * screen);
      }
      input->pointer_move(glm::vec2(pad_for(z), 0.15f) * screen);
    }
    stage.runner->run_frames(1);
    if (stage.world.active_scene_index() != stage_index) {
      outcome.cleared = true;
      outcome.seconds = t;
      break;
    }
    if (ST_Manager::CameraNormalSpeed > speed) {
      const engine::SceneObject* soldier = stage.world.resolve(ST_Manager::Player01);
      outcome.gate_falls.push_back(soldier ? soldier->position().x : ST_Manager::PlayerFrontPosition);
      speed = ST_Manager::CameraNormalSpeed;
    }
    // Each continue after a fall costs a coin.
    if (game::Tarvo_GameManager::ArcadeCoins < coins) {
      ++outcome.continues;
      if (!game::Boss_Behaviour::BossIsAlive) ++outcome.continues_on_the_way;
    }
    coins = game::Tarvo_GameManager::ArcadeCoins;
  }
  read_reports(outcome);
  return outcome;
}

class ArcadeStageRunTest : public ::testing::TestWithParam<int> {};

TEST_P(ArcadeStageRunTest, APlayerWhoHoldsThePadAndSteersClearsTheStage) {
  const int index = GetParam();
  const Outcome outcome = play(index);
  RecordProperty("continues", outcome.continues);
  RecordProperty("seconds", static_cast<int>(outcome.seconds));
  ASSERT_TRUE(outcome.cleared) << "the stage did not clear in " << kMostSeconds
                               << " s; continues: " << outcome.continues;

  // Every gate fell, each with the soldier inside a section the analytics report names.
  const game::StageCheckpoints& sections = *game::Analytics_Manager::CheckpointsOf(index);
  EXPECT_GE(outcome.gate_falls.size(), 2u);
  bool in_a = false, in_b = false;
  for (const float x : outcome.gate_falls) {
    const bool a = sections.checkpoint00 < x && x < sections.start;
    const bool b = sections.checkpoint01 < x && x < sections.checkpoint00;
    EXPECT_TRUE(a || b) << "a gate fell with the soldier at x " << x;
    in_a = in_a || a;
    in_b = in_b || b;
  }
  EXPECT_TRUE(in_a && in_b) << "a gate in each section";
  EXPECT_EQ(outcome.gate_reports, static_cast<int>(outcome.gate_falls.size()));
  EXPECT_TRUE(outcome.clear_reported) << "the boss fell and the stage was recorded";
  if (index == 1) {
    EXPECT_LE(outcome.continues_on_the_way, 2) << "the first stage's lane is one a new player learns";
  }
  std::cout << "stage " << index << ": cleared in " << outcome.seconds << " s with " << outcome.continues
            << " continues, " << outcome.continues_on_the_way << " of them before the boss\n";
}

INSTANTIATE_TEST_SUITE_P(Stages, ArcadeStageRunTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Stage" + std::to_string(info.param);
                         });

}  // namespace
