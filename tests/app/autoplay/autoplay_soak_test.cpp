// The soak: the autoplay bot plays in this process (so the sanitizer builds watch every frame),
// sampled every few seconds. Nothing may pile up on the way: pop-ups, flying rewards, health
// bars, craters, routines, all objects and the heap stay within the bounds each run states.
// The short runs are part of every test run; scripts/soak runs the long ones (DISABLED_ here).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"
#include "tests/app/autoplay/live_heap.h"
#include "tests/game/booted_stage.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSampleEverySeconds = 5;
// The heap may grow by this much from the run's first second to its end (everything made once
// and kept is made by then; what the fight makes goes again). Measured: it shrinks.
constexpr std::size_t kMostHeapGrowth = std::size_t{8} << 20;

struct Counts {
  std::size_t objects = 0, routines = 0, effects = 0, bars = 0, rewards = 0, craters = 0;

  void at_least(const Counts& other) {
    objects = std::max(objects, other.objects);
    routines = std::max(routines, other.routines);
    effects = std::max(effects, other.effects);
    bars = std::max(bars, other.bars);
    rewards = std::max(rewards, other.rewards);
    craters = std::max(craters, other.craters);
  }
};

// The most of each kind alive at once on stage 1 (measured on its full layout: about 3170
// objects, of them about 1300 the parts of the houses, trees and hedges in the fields, 9
// routines, 3 effects, 12 bars, 8 rewards and 13 craters), with room for a busier layout.
constexpr Counts kStageBounds{3800, 100, 25, 30, 20, 30};
// The fortress's waves grow. Through three waves (measured: about 1120 objects, of them about
// 610 the fields' scenery, 6 routines, 4 effects, 9 bars, 1 reward and 6 craters) and through
// twenty (about 910 objects before the scenery joined, so some 1520 with it, 90 routines, 27
// effects, 25 bars, 7 rewards and 25 craters).
constexpr Counts kThreeWavesBounds{1500, 60, 20, 25, 15, 20};
constexpr Counts kTwentyWavesBounds{2100, 200, 50, 60, 20, 50};

std::size_t children_of(const engine::World& world, engine::ObjectId holder) {
  const engine::SceneObject* object = world.resolve(holder);
  return object ? object->children().size() : 0;
}

Counts counted(const engine::World& world) {
  Counts counts;
  counts.objects = world.live_object_count();
  counts.routines = world.running_routine_count();
  counts.effects = children_of(world, game::UI_Manager::StageCanvasEffectsHolder);
  counts.bars = children_of(world, game::UI_Manager::StageCanvasHealthBarsHolder);
  world.each_object([&counts](const engine::SceneObject& object) {
    if (object.compare_tag("Reward") && object.name().find("(Clone)") != std::string::npos) ++counts.rewards;
    if (object.name().rfind("BombCrater", 0) == 0) ++counts.craters;
  });
  return counts;
}

// The bot playing from a scene until the run's goal is reached or its time is up.
struct SoakRun {
  SoakRun(int scene, app::autoplay::Mode mode)
      : stage(scene, ""), bot(stage.world, *stage.world.system<engine::Input>(), mode) {
    stage.runner->set_before_step([this] { bot.before_step(); });
  }

  // Plays until reached() or longest_seconds; true when the goal was reached.
  bool play_until(const std::function<bool()>& reached, int longest_seconds) {
    stage.runner->run_frames(kFramesPerSecond);
    heap_at_start = testing_support::live_heap_bytes();
    for (seconds = 1; seconds < longest_seconds && !reached(); seconds += kSampleEverySeconds) {
      stage.runner->run_frames(kFramesPerSecond * kSampleEverySeconds);
      most.at_least(counted(stage.world));
    }
    heap_at_end = testing_support::live_heap_bytes();
    return reached();
  }

  void expect_within(const Counts& bounds, const char* what) const {
    EXPECT_LE(most.objects, bounds.objects) << what;
    EXPECT_LE(most.routines, bounds.routines) << what;
    EXPECT_LE(most.effects, bounds.effects) << what;
    EXPECT_LE(most.bars, bounds.bars) << what;
    EXPECT_LE(most.rewards, bounds.rewards) << what;
    EXPECT_LE(most.craters, bounds.craters) << what;
    EXPECT_LE(heap_at_end, heap_at_start + kMostHeapGrowth)
        << what << ": the heap grew from " << heap_at_start << " to " << heap_at_end << " bytes";
    std::printf(
        "%s after %d s; most at once: %zu objects, %zu routines, %zu effects, %zu bars, %zu rewards, %zu "
        "craters; heap %zu -> %zu bytes\n",
        what, seconds, most.objects, most.routines, most.effects, most.bars, most.rewards, most.craters, heap_at_start,
        heap_at_end);
  }

  game::testing::BootedStage stage;
  app::autoplay::AutoplayBot bot;
  Counts most;
  int seconds = 0;
  std::size_t heap_at_start = 0, heap_at_end = 0;
};

TEST(AutoplaySoak, TheBotClearsStageOneAndNothingPilesUp) {
  SoakRun run(1, app::autoplay::Mode::Arcade);
  ASSERT_TRUE(run.stage.booted);
  EXPECT_TRUE(run.play_until([] { return game::ST_Manager::StageIsWon; }, 240)) << "stage 1 not cleared";
  run.expect_within(kStageBounds, "stage 1 cleared");
}

TEST(AutoplaySoak, DISABLED_TheBotPlaysAWholeArcadeRunAndNothingPilesUp) {
  SoakRun run(1, app::autoplay::Mode::Arcade);
  ASSERT_TRUE(run.stage.booted);
  bool last_stage_seen = false;
  const engine::World& world = run.stage.world;
  const auto back_home = [&world, &last_stage_seen] {
    last_stage_seen = last_stage_seen || world.active_scene_index() == 4;
    return last_stage_seen && world.active_scene_index() == 0;
  };
  EXPECT_TRUE(run.play_until(back_home, 20 * 60)) << "the run did not come back to the main screen";
  run.expect_within(kStageBounds, "the whole arcade run");
}

TEST(AutoplaySoak, TheBotHoldsThreeFortressWavesAndNothingPilesUp) {
  SoakRun run(5, app::autoplay::Mode::Fortress);
  ASSERT_TRUE(run.stage.booted);
  EXPECT_TRUE(run.play_until([] { return game::FortressStage_Manager::Wave > 3; }, 240)) << "three waves not held";
  run.expect_within(kThreeWavesBounds, "three fortress waves held");
}

TEST(AutoplaySoak, DISABLED_TheBotHoldsTwentyFortressWavesAndNothingPilesUp) {
  SoakRun run(5, app::autoplay::Mode::Fortress);
  ASSERT_TRUE(run.stage.booted);
  EXPECT_TRUE(run.play_until([] { return game::FortressStage_Manager::Wave > 20; }, 30 * 60))
      << "twenty waves not held";
  run.expect_within(kTwentyWavesBounds, "twenty fortress waves held");
}

}  // namespace
