// The bot plays only through input: looking at the world and deciding changes nothing in it.
// Around its look before a frame, every static, the UI, the object counts and every object's
// placement stay as they were, while the pad is pressed and slid as play goes on.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/autoplay_bot.h"
#include "app/state_dump.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "tests/game/booted_stage.h"

namespace {

// Every live object's name, active flag and placement, one line each.
std::string placements(const engine::World& world) {
  std::string text;
  world.each_object([&text](const engine::SceneObject& object) {
    const glm::vec3 at = object.position();
    text += object.name() + (object.active_self() ? " on " : " off ") + std::to_string(at.x) + " " +
            std::to_string(at.y) + " " + std::to_string(at.z) + "\n";
  });
  return text;
}

TEST(AutoplayHandsOff, LookingAndDecidingChangeNothingButTheInput) {
  game::testing::BootedStage stage(1, "");
  ASSERT_TRUE(stage.booted);
  engine::Input& input = *stage.world.system<engine::Input>();
  app::autoplay::AutoplayBot bot(stage.world, input, app::autoplay::Mode::Arcade);
  int compared = 0, with_the_pad_held = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    const bool compares = frame % 30 == 0;
    nlohmann::json state_before;
    std::string placed_before;
    if (compares) {
      state_before = app::dump_state(stage.world);
      placed_before = placements(stage.world);
    }
    bot.before_step();
    if (compares) {
      ASSERT_EQ(app::dump_state(stage.world), state_before) << "frame " << frame;
      ASSERT_EQ(placements(stage.world), placed_before) << "frame " << frame;
      ++compared;
      with_the_pad_held += input.pointer_is_down();
    }
    stage.runner->run_frames(1);
  }
  EXPECT_EQ(compared, 80);
  EXPECT_GT(with_the_pad_held, 40) << "the bot plays: the pad is held most of the time";
}

}  // namespace
