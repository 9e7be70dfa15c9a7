// The UI's own main-thread work in a frame, without any drawing: the game booted as the program
// boots it, run for a number of frames, then one UI walk per iteration.
//   BM_UiDrawList/scene/frames  the draw list a renderer asks for every frame (every element
//                               that draws, its screen rectangle, colours and fitted lines)
//   BM_UiHitTest/scene/frames   finding the element under a press at the screen's middle
// Scene 0 is the main screen, scene 1 the first arcade stage: running after 60 frames, with its
// first tutorial card up after 360.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A booted world run for its first frames; the benchmark is skipped when it cannot boot.
class BootedScene {
 public:
  explicit BootedScene(benchmark::State& state) {
    engine::Input& input = engine::add_standard_systems(world);
    input.set_screen_size(1280.0f, 720.0f);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    const int scene = static_cast<int>(state.range(0));
    if (!game::boot_game(world, {scene, "", HEDGEROW_SOURCE_RESOURCES}, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (std::int64_t frame = 0; frame < state.range(1); ++frame) world.step(kStep);
    booted = true;
  }
  BootedScene(const BootedScene&) = delete;
  BootedScene& operator=(const BootedScene&) = delete;
  ~BootedScene() { engine::PlatformServices::reset(); }

  engine::World world;
  engine::WorldScope scope{world};
  bool booted = false;
};

void report_objects(benchmark::State& state, const engine::World& world) {
  state.counters["objects"] = static_cast<double>(world.live_object_count());
}

void over_booted_scenes(benchmark::internal::Benchmark* b) {
  b->Args({0, 60})->Args({1, 60})->Args({1, 360})->ArgNames({"scene", "frames"});
  b->Unit(benchmark::kMicrosecond)->MinTime(1.0);
}

void BM_UiDrawList(benchmark::State& state) {
  BootedScene booted(state);
  if (!booted.booted) return;
  std::vector<engine::UiDrawItem> items;
  for (auto _ : state) {
    engine::ui_draw_list(booted.world, engine::approximate_font_metrics(), items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
  report_objects(state, booted.world);
}
BENCHMARK(BM_UiDrawList)->Apply(over_booted_scenes);

void BM_UiHitTest(benchmark::State& state) {
  BootedScene booted(state);
  if (!booted.booted) return;
  const glm::vec2 middle = engine::screen_size(booted.world) * 0.5f;
  for (auto _ : state) benchmark::DoNotOptimize(engine::ui_element_at(booted.world, middle));
  report_objects(state, booted.world);
}
BENCHMARK(BM_UiHitTest)->Apply(over_booted_scenes);

}  // namespace
