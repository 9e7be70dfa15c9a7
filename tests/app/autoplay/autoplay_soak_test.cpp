// The soak: the autoplay bot plays stage 1 from its start until the boss falls, in this process
// (so the sanitizer builds watch every frame of it), sampled every few seconds. Nothing may pile
// up on the way: pop-ups, flying rewards, health bars, craters, routines and the heap all stay
// within the bounds below, and the stage is cleared.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"
#include "tests/app/autoplay/live_heap.h"
#include "tests/game/booted_stage.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestStageSeconds = 240;
constexpr int kSampleEverySeconds = 5;

// The most of each kind ever alive at once on stage 1 (measured: about 1300 objects, 5
// routines, 2 effects, 10 bars, 6 rewards and 12 craters), with room for a busier layout.
constexpr std::size_t kMostObjects = 1800;
constexpr std::size_t kMostRoutines = 100;
constexpr std::size_t kMostScreenEffectsAndPopUps = 25;
constexpr std::size_t kMostHealthBarsAndFlyingPopUps = 30;
constexpr std::size_t kMostRewards = 20;
constexpr std::size_t kMostCraters = 30;
// The heap may grow by this much from the stage's first second to its clear (everything made
// once and kept is made by then; what the fight makes goes again). Measured: it shrinks.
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

TEST(AutoplaySoak, TheBotClearsStageOneAndNothingPilesUp) {
  const std::size_t heap_before_boot = testing_support::live_heap_bytes();
  game::testing::BootedStage stage(1, "");
  ASSERT_TRUE(stage.booted);
  app::autoplay::AutoplayBot bot(stage.world, *stage.world.system<engine::Input>(), app::autoplay::Mode::Arcade);
  stage.runner->set_before_step([&bot] { bot.before_step(); });

  stage.runner->run_frames(kFramesPerSecond);
  const std::size_t heap_at_start = testing_support::live_heap_bytes();
  Counts most;
  int seconds = 1;
  for (; seconds < kLongestStageSeconds && !game::ST_Manager::StageIsWon; seconds += kSampleEverySeconds) {
    stage.runner->run_frames(kFramesPerSecond * kSampleEverySeconds);
    most.at_least(counted(stage.world));
  }
  const std::size_t heap_at_clear = testing_support::live_heap_bytes();

  EXPECT_TRUE(game::ST_Manager::StageIsWon) << "stage 1 not cleared in " << kLongestStageSeconds << " s";
  EXPECT_LE(most.objects, kMostObjects);
  EXPECT_LE(most.routines, kMostRoutines);
  EXPECT_LE(most.effects, kMostScreenEffectsAndPopUps);
  EXPECT_LE(most.bars, kMostHealthBarsAndFlyingPopUps);
  EXPECT_LE(most.rewards, kMostRewards);
  EXPECT_LE(most.craters, kMostCraters);
  EXPECT_LE(heap_at_clear, heap_at_start + kMostHeapGrowth)
      << "the heap grew from " << heap_at_start << " to " << heap_at_clear << " bytes (" << heap_before_boot
      << " before the boot)";
  std::printf(
      "stage 1 cleared after %d s; most at once: %zu objects, %zu routines, %zu effects, %zu bars, %zu "
      "rewards, %zu craters; heap %zu -> %zu bytes\n",
      seconds, most.objects, most.routines, most.effects, most.bars, most.rewards, most.craters, heap_at_start,
      heap_at_clear);
}

}  // namespace
