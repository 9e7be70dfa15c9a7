// Random ranges, log lines, static state and transforms.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/static_state.h"
#include "engine/world.h"

namespace {

TEST(RandomTest, FloatRangesIncludeBothEndsAndIntRangesExcludeTheUpper) {
  engine::Random random(7);
  bool saw_low = false;
  for (int i = 0; i < 20000; ++i) {
    int value = random.range(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    saw_low |= value == 0;
    float f = random.range(-0.5f, 0.5f);
    ASSERT_GE(f, -0.5f);
    ASSERT_LE(f, 0.5f);
  }
  EXPECT_TRUE(saw_low);
  EXPECT_EQ(random.range(4, 4), 4);  // an empty range gives its lower end
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, OneSeedRepeatsTheSequence) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(LogTest, LinesCarryTheGameTimeWithThreeDecimals) {
  std::vector<std::string> lines;
  engine::Log::set_sink(
      [&](double time, std::string_view message) { lines.push_back(engine::Log::format_line(time, message)); });
  engine::World world;
  {
    engine::WorldScope scope(world);
    world.set_scene_catalog({{"Zero", [](engine::World&) {}}});
    world.load_scene_now(0);
    for (int i = 0; i < 90; ++i) world.step(1.0f / 60.0f);
    engine::log("Stage Stops for tutorial");
  }
  engine::Log::set_sink({});
  EXPECT_EQ(lines, std::vector<std::string>({"1.500\tStage Stops for tutorial"}));
}

TEST(StaticStateTest, ResetRestoresDefaultsAndVisitNamesClassAndField) {
  static int speed = 9;
  engine::StaticState::add(
      "Test_Manager", [](engine::FieldVisitor& f) { f.field("Speed", speed); }, [] { speed = 9; });
  speed = 15;
  engine::StaticState::reset_all();
  EXPECT_EQ(speed, 9);

  struct Names : engine::FieldVisitor {
    std::vector<std::string> seen;
    void field(std::string_view n, bool&) override { seen.emplace_back(n); }
    void field(std::string_view n, int&) override { seen.emplace_back(n); }
    void field(std::string_view n, float&) override { seen.emplace_back(n); }
    void field(std::string_view n, std::string&) override { seen.emplace_back(n); }
    void field(std::string_view n, glm::vec2&) override { seen.emplace_back(n); }
    void field(std::string_view n, glm::vec3&) override { seen.emplace_back(n); }
    void field(std::string_view n, engine::Color&) override { seen.emplace_back(n); }
    void field(std::string_view n, engine::TemplateRef&) override { seen.emplace_back(n); }
  } names;
  engine::StaticState::visit_all(names);
  EXPECT_NE(std::find(names.seen.begin(), names.seen.end(), "Test_Manager.Speed"), names.seen.end());
}

TEST(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
  engine::World world;
  engine::WorldScope scope(world);
  world.set_scene_catalog({{"Zero", [](engine::World&) {}}});
  world.load_scene_now(0);
  engine::SceneObject& gate = world.create_object("Gate");
  gate.set_position({100, 0, 0});
  gate.set_euler({0, 90, 0});
  engine::SceneObject& turret = world.create_object("Turret");
  turret.set_position({105, 2, 0});

  turret.set_parent(&gate, true);
  glm::vec3 kept = turret.position();
  EXPECT_NEAR(kept.x, 105.0f, 1e-4f);
  EXPECT_NEAR(kept.y, 2.0f, 1e-4f);

  turret.set_parent(nullptr, false);
  turret.set_parent(&gate, false);  // local placement stays, world follows the gate
  glm::vec3 local = turret.local_position();
  glm::vec3 moved = turret.position();
  EXPECT_NEAR(glm::length(moved - gate.position()), glm::length(local), 1e-3f);

  glm::vec3 euler = gate.euler();
  EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
  gate.set_euler({0, -90, 0});
  EXPECT_NEAR(gate.euler().y, 270.0f, 1e-3f);
}

}  // namespace
