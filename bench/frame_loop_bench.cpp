// The frame loop: frame-step calls, routine resumes and template instantiation.
#include <benchmark/benchmark.h>

#include "engine/behaviour.h"
#include "engine/world.h"

namespace {

class Ticker : public engine::ComponentOf<Ticker, engine::Behaviour> {
 public:
  void on_update() override { ticks += 1; }
  int ticks = 0;
};

engine::Routine spin(int& resumes) {
  for (;;) {
    ++resumes;
    co_await engine::next_frame();
  }
}

struct BenchWorld {
  BenchWorld() {
    world.set_scene_catalog({{"Bench", [](engine::World&) {}}});
    world.load_scene_now(0);
  }
  engine::World world;
  engine::WorldScope scope{world};
};

// Cost per frame-step call: items are behaviours updated.
void BM_FrameStepCalls(benchmark::State& state) {
  BenchWorld bench;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) bench.world.create_object("Ticker").add<Ticker>();
  bench.world.step(1.0f / 60.0f);  // starts
  for (auto _ : state) bench.world.step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameStepCalls)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Cost per routine resume: items are routines resumed.
void BM_RoutineResumes(benchmark::State& state) {
  BenchWorld bench;
  const auto count = static_cast<int>(state.range(0));
  int resumes = 0;
  engine::SceneObject& host = bench.world.create_object("Host");
  Ticker& ticker = host.add<Ticker>();
  ticker.set_enabled(false);
  for (int i = 0; i < count; ++i) bench.world.start_routine(ticker, spin(resumes));
  for (auto _ : state) bench.world.step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResumes)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One instantiate of a five-object template (root, four children with a behaviour each)
// plus its removal at the end of the frame.
void BM_InstantiateAndRemoveFiveObjects(benchmark::State& state) {
  BenchWorld bench;
  engine::SceneObject& original = bench.world.create_template("Enemy_Tank");
  original.add<Ticker>();
  const char* parts[] = {"Mesh", "Weapon", "Tracks", "Hatch"};
  for (const char* part : parts) bench.world.create_object(part, &original).add<Ticker>();
  constexpr int kPerFrame = 100;
  for (auto _ : state) {
    for (int i = 0; i < kPerFrame; ++i) {
      engine::SceneObject& copy = bench.world.instantiate(original, nullptr, glm::vec3(float(i), 0, 0));
      bench.world.remove(copy);
    }
    bench.world.step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_InstantiateAndRemoveFiveObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
