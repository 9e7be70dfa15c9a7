// A whole arcade run played by the autoplay bot: the game booted from its files on the main
// screen, the bot opening the arcade, pressing PLAY and playing stages 1 to 4 through to the
// main screen again, headless at 60 fps with nothing but the game's own work and the bot's. One
// iteration is the whole run, boot included; the goal is under 2 s of wall time for about 8
// minutes of play. The counters give the game time played and whether the run was complete.
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/autoplay/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "platform/common/fixed_step_runner.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestRunSeconds = 20 * 60;
constexpr int kLastArcadeStage = 4;

struct ArcadeRun {
  double game_seconds = 0.0;
  bool complete = false;
};

ArcadeRun play_an_arcade_run() {
  engine::World world;
  engine::WorldScope scope(world);
  engine::Input& input = engine::add_standard_systems(world);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  ArcadeRun run;
  std::string error;
  if (game::boot_game(world, {0, "", HEDGEROW_SOURCE_RESOURCES}, error)) {
    app::autoplay::AutoplayBot bot(world, input, app::autoplay::Mode::Arcade);
    platform::FixedStepRunner runner(world, input, kFramesPerSecond);
    runner.set_before_step([&bot] { bot.before_step(); });
    bool last_stage_seen = false;
    int frames = 0;
    for (; frames < kLongestRunSeconds * kFramesPerSecond; ++frames) {
      runner.run_frames(1);
      last_stage_seen = last_stage_seen || world.active_scene_index() == kLastArcadeStage;
      if (last_stage_seen && world.active_scene_index() == 0) {
        run.complete = true;
        break;
      }
    }
    run.game_seconds = static_cast<double>(frames) / kFramesPerSecond;
  }
  engine::PlatformServices::reset();
  return run;
}

void BM_ArcadeRunByTheBot(benchmark::State& state) {
  ArcadeRun run;
  for (auto _ : state) run = play_an_arcade_run();
  state.counters["game_seconds"] = run.game_seconds;
  state.counters["complete"] = run.complete ? 1.0 : 0.0;
}
BENCHMARK(BM_ArcadeRunByTheBot)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

}  // namespace
