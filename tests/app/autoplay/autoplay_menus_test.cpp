// The bot answers the menus as a player would: from the main screen it opens its mode and
// presses PLAY; when the soldier falls it pays a coin to continue while the run has one, and
// with none left it quits, which ends the run and sends it back to play the mode again. The
// test (never the bot) knocks the soldier down.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/autoplay/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/player/Player01Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

// Each case boots a stage, builds a bot over that stage's world and input, and hooks
// bot.before_step() into the runner so the bot acts as frames run. run_until then advances the
// game a second at a time and polls the game's statics, the active scene index or the log text the
// fixture gathers. The bot is declared after the stage because it works on the stage's world and
// input, and the hook refers to it, so it has to live as long as frames are run.
constexpr int kFramesPerSecond = 60;

class AutoplayMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed. The newline after each line keeps a searched text from matching across two lines.
    engine::Log::set_sink([this](double, std::string_view line) { log_.append(line).append("\n"); });
  }
  void TearDown() override { engine::Log::set_sink({}); }

  // Searches everything logged since SetUp, so a text once found stays found. That is why the
  // cases look for numbered texts such as "continue 1" and "continue 2".
  bool logged(const std::string& text) const { return log_.find(text) != std::string::npos; }

  // Runs whole seconds until the condition holds; false when it never did.
  template <class Condition>
  bool run_until(game::testing::BootedStage& stage, int most_seconds, Condition holds) {
    // The condition is tested before each second, so one that already holds runs no frames; 20
    // seconds means at most 1200 frames. A state that comes and goes between two polls is not
    // seen.
    for (int second = 0; second < most_seconds; ++second) {
      if (holds()) return true;
      stage.runner->run_frames(kFramesPerSecond);
    }
    // The frames of the last second have not been tested yet.
    return holds();
  }

  static void knock_the_soldier_down(engine::World& world) {
    engine::SceneObject* soldier = world.resolve(game::ST_Manager::Player01);
    // ASSERT_NE needs a function that returns void, and a failure leaves only this helper: the
    // calling test carries on.
    ASSERT_NE(soldier, nullptr);
    soldier->get<game::Player01Behaviour>()->_getsDamaged(-1000);
  }

  std::string log_;
};

TEST_F(AutoplayMenus, FromTheMainScreenItPlaysItsMode) {
  struct Case {
    app::autoplay::Mode mode;
    int scene;
  };
  // Both rows boot scene 0, so the wait succeeds only once the scene has changed to the one its
  // mode plays.
  for (const Case c : {Case{app::autoplay::Mode::Arcade, 1}, Case{app::autoplay::Mode::Fortress, 5}}) {
    game::testing::BootedStage stage(0, "");
    ASSERT_TRUE(stage.booted);
    app::autoplay::AutoplayBot bot(stage.world, *stage.world.system<engine::Input>(), c.mode);
    stage.runner->set_before_step([&bot] { bot.before_step(); });
    EXPECT_TRUE(run_until(stage, 20, [&stage, c] { return stage.world.active_scene_index() == c.scene; }))
        << "scene " << c.scene;
  }
}

TEST_F(AutoplayMenus, ContinuesWhileTheRunHasCoinsThenQuitsAndPlaysAgain) {
  game::testing::BootedStage stage(1, "");
  ASSERT_TRUE(stage.booted);
  app::autoplay::AutoplayBot bot(stage.world, *stage.world.system<engine::Input>(), app::autoplay::Mode::Arcade);
  stage.runner->set_before_step([&bot] { bot.before_step(); });
  const auto running = [] { return game::ST_Manager::Player01IsOnStage && game::ST_Manager::StageIsRunning; };
  ASSERT_TRUE(run_until(stage, 20, running));
  // Read once the stage runs and before the first fall, so the check below sees exactly one coin
  // paid.
  const int coins = game::Tarvo_GameManager::ArcadeCoins;
  ASSERT_GT(coins, 0);

  knock_the_soldier_down(stage.world);
  ASSERT_TRUE(run_until(stage, 10, [this] { return logged("Autoplay: continue 1 on stage 1"); })) << log_;
  EXPECT_TRUE(run_until(stage, 10, running)) << "the soldier is back and the stage runs";
  EXPECT_EQ(game::Tarvo_GameManager::ArcadeCoins, coins - 1);

  // Emptying the purse by hand makes the next fall the one that cannot be paid for, however many
  // coins a run starts with.
  game::Tarvo_GameManager::ArcadeCoins = 0;
  knock_the_soldier_down(stage.world);
  ASSERT_TRUE(run_until(stage, 20, [this] { return logged("Autoplay: game over on stage 1"); })) << log_;
  EXPECT_FALSE(logged("continue 2")) << "no coin, no continue";
  EXPECT_TRUE(run_until(stage, 20, [&stage] { return stage.world.active_scene_index() == 1; }))
      << "the main screen starts the arcade again";
}

TEST_F(AutoplayMenus, TakesTheFortressContinueThenEndsTheRunAndPlaysAgain) {
  game::testing::BootedStage stage(5, "");
  ASSERT_TRUE(stage.booted);
  app::autoplay::AutoplayBot bot(stage.world, *stage.world.system<engine::Input>(), app::autoplay::Mode::Fortress);
  stage.runner->set_before_step([&bot] { bot.before_step(); });
  const auto running = [] { return game::ST_Manager::Player01IsOnStage && game::ST_Manager::StageIsRunning; };
  ASSERT_TRUE(run_until(stage, 20, running));

  knock_the_soldier_down(stage.world);
  ASSERT_TRUE(run_until(stage, 10, [this] { return logged("Autoplay: continue 1 on the fortress"); })) << log_;
  ASSERT_TRUE(run_until(stage, 10, running)) << "the soldier is back and the waves go on";

  // Nothing is used up by hand here, unlike in the arcade case: the second fall alone is expected
  // to end the run.
  knock_the_soldier_down(stage.world);
  ASSERT_TRUE(run_until(stage, 20, [this] { return logged("Autoplay: game over on the fortress at wave 1"); })) << log_;
  // The run is on scene 5 before it ends as well as after the restart, so the index alone would
  // prove nothing. This flag stays set once scene 0 is seen, and only then does scene 5 count.
  bool home_seen = false;
  const engine::World& world = stage.world;
  EXPECT_TRUE(run_until(stage, 30, [&world, &home_seen] {
    home_seen = home_seen || world.active_scene_index() == 0;
    return home_seen && world.active_scene_index() == 5;
  })) << "the main screen starts the fortress again";
}

}  // namespace
