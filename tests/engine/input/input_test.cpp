// Every input event passes the listener once, as it takes effect; one given while a frame runs
// takes effect once the frame is done, so the frame that follows sees it as if it had come
// between frames (a recording gives it back before that frame).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/input/input.h"
#include "engine/standard_systems.h"
#include "engine/world.h"

namespace {

// Presses the pointer in its first frame step; a later behaviour sees the press or not.
class Presser : public engine::ComponentOf<Presser, engine::Behaviour> {
 public:
  void on_update() override {
    if (world().time().frame == 0) world().system<engine::Input>()->pointer_down({10.0f, 20.0f});
  }
};

class Watcher : public engine::ComponentOf<Watcher, engine::Behaviour> {
 public:
  std::vector<bool> seen;
  void on_update() override { seen.push_back(world().system<engine::Input>()->pointer_is_down()); }
};

TEST(Input, AnEventGivenDuringAFrameTakesEffectAfterIt) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::Input& input = engine::add_standard_systems(world);
  std::vector<std::uint64_t> heard_before_frame;
  input.set_listener([&](const engine::InputEvent&) { heard_before_frame.push_back(world.next_frame_index()); });
  world.create_object("Presser").add<Presser>();
  Watcher& watcher = world.create_object("Watcher").add<Watcher>();

  world.step(1.0f / 60.0f);
  EXPECT_TRUE(input.pointer_is_down()) << "in effect once the frame is done";
  world.step(1.0f / 60.0f);
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(heard_before_frame, std::vector<std::uint64_t>{1});

  input.pointer_up();  // between frames: at once
  EXPECT_FALSE(input.pointer_is_down());
  EXPECT_EQ(heard_before_frame, (std::vector<std::uint64_t>{1, 2}));
}

TEST(Input, TheListenerHearsEveryKindOfEvent) {
  engine::Input input(800, 400);
  std::vector<engine::InputEvent> heard;
  input.set_listener([&](const engine::InputEvent& event) { heard.push_back(event); });
  input.pointer_down({1.0f, 2.0f});
  input.pointer_move({3.0f, 4.0f});
  input.pointer_up();
  input.click("Ok_Button");
  input.key("Escape");
  input.set_key_held("Left", true);
  input.set_key_held("Left", true);  // a key's repeats: still held
  input.set_key_held("Left", false);
  input.set_screen_size(0.0f, 300.0f);
  using Kind = engine::InputEvent::Kind;
  ASSERT_EQ(heard.size(), 8u);
  const Kind kinds[] = {Kind::Down, Kind::Move, Kind::Up,      Kind::Click,
                        Kind::Key,  Kind::Hold, Kind::Release, Kind::ScreenSize};
  for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i].kind, kinds[i]) << i;
  EXPECT_EQ(heard[1].position, glm::vec2(3.0f, 4.0f));
  EXPECT_EQ(heard[3].name, "Ok_Button");
  EXPECT_EQ(heard[5].name, "Left");
  EXPECT_FALSE(input.key_held("Left"));
  EXPECT_EQ(heard[7].position, glm::vec2(1.0f, 300.0f)) << "the size as clamped";
  EXPECT_EQ(input.screen_width(), 1.0f);
}

}  // namespace
