// Random ranges, log lines, static state, transforms and component look-ups.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/behaviour.h"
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
    // The bounds alone would also pass if 0 never came up, so the lower end has to be seen at
    // least once. The float ends are only allowed, not demanded, as hitting one exactly is rare.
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
  // The draws alternate between the two generators, so state shared between them would break the
  // match as well.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(LogTest, LinesCarryTheGameTimeWithThreeDecimals) {
  std::vector<std::string> lines;
  // The sink receives the time and the bare message; the line is put together here by format_line,
  // which adds the tab and the decimals.
  engine::Log::set_sink(
      [&](double time, std::string_view message) { lines.push_back(engine::Log::format_line(time, message)); });
  engine::World world;
  {
    engine::WorldScope scope(world);
    world.set_scene_catalog({{"Zero", [](engine::World&) {}}});
    world.load_scene_now(0);
    // 90 steps of 1/60 second make 1.5 seconds; three decimals hide the rounding error that the
    // steps add up.
    for (int i = 0; i < 90; ++i) world.step(1.0f / 60.0f);
    engine::log("Stage Stops for tutorial");
  }
  // The sink holds a reference to the local lines, so it has to be taken out before the test
  // returns.
  engine::Log::set_sink({});
  EXPECT_EQ(lines, std::vector<std::string>({"1.500\tStage Stops for tutorial"}));
}

TEST(StaticStateTest, ResetRestoresDefaultsAndVisitNamesClassAndField) {
  // Static storage lets the lambdas below use the variable without capturing it, and keeps it
  // valid should they run after this test has ended.
  static int speed = 9;
  engine::StaticState::add(
      "Test_Manager", [](engine::FieldVisitor& f) { f.field("Speed", speed); }, [] { speed = 9; });
  speed = 15;
  engine::StaticState::reset_all();
  EXPECT_EQ(speed, 9);

  // Records names and leaves the values alone, with one overload for each type a field can have
  // here.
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
  // The field was registered as plain Speed, so the class name and the dot are added during the
  // visit. The name is searched for because other classes may have registered fields too.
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

  // Keeping the world place means working out a new local one. The gate faces +x after its 90
  // degree turn, so the world offset (5, 2, 0) becomes (0, 2, 5) locally.
  turret.set_parent(&gate, true);
  glm::vec3 kept = turret.position();
  EXPECT_NEAR(kept.x, 105.0f, 1e-4f);
  EXPECT_NEAR(kept.y, 2.0f, 1e-4f);

  // Detaching without keeping the place turns the local values into world values, so the turret
  // really moves before it is attached again.
  turret.set_parent(nullptr, false);
  turret.set_parent(&gate, false);  // local placement stays, world follows the gate
  glm::vec3 local = turret.local_position();
  glm::vec3 moved = turret.position();
  // The gate turns but does not scale, so the turret's distance from it must equal the length of
  // its local position.
  EXPECT_NEAR(glm::length(moved - gate.position()), glm::length(local), 1e-3f);

  glm::vec3 euler = gate.euler();
  EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
  gate.set_euler({0, -90, 0});
  // World angles read back from 0 up to 360, so -90 returns as 270.
  EXPECT_NEAR(gate.euler().y, 270.0f, 1e-3f);
}

// World values are kept between changes: every change to an object or to anything above it
// must reach them, a move alone keeping the turns and scales below it. Each step changes one or
// two links of a chain and compares the grandchild's kept values with the chain's matrices
// multiplied out anew.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveAndAtTheObject) {
  engine::World world;
  engine::WorldScope scope(world);
  world.set_scene_catalog({{"Zero", [](engine::World&) {}}});
  world.load_scene_now(0);
  engine::SceneObject& holder = world.create_object("Holder");
  engine::SceneObject& tank = world.create_object("Tank", &holder);
  engine::SceneObject& barrel = world.create_object("Barrel", &tank);
  engine::SceneObject& other_holder = world.create_object("OtherHolder");
  other_holder.set_position({-3, 1, 2});
  barrel.set_local_position({0, 1, 2});
  // Reads local values and parent links only, so stale world values cannot leak into the
  // expectation. The chain is rebuilt on each call because some changes give the tank another
  // holder, and it runs root first, since a parent's matrix multiplies from the left.
  auto expected_matrix = [&] {
    glm::mat4 m(1.0f);
    std::vector<const engine::SceneObject*> chain;
    for (const engine::SceneObject* at = &barrel; at; at = at->parent()) chain.insert(chain.begin(), at);
    for (const engine::SceneObject* at : chain) {
      m = glm::translate(m, at->local_position()) * glm::mat4_cast(engine::quat_from_euler(at->local_euler()));
      m = glm::scale(m, at->local_scale());
    }
    return m;
  };
  // The changes build on one another: each starts from the placement the previous one left, so
  // moving or removing an entry alters what the later ones test.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"holder moves",
       [&] {
         holder.set_position({10, 0, 5});
       }},
      {"tank turns",
       [&] {
         tank.set_local_euler({0, 90, 0});
       }},
      {"holder grows",
       [&] {
         // Scales in this chain are the same on all three axes. That keeps shear out of the
         // matrices, so the direction and scale checks below can be exact.
         holder.set_local_scale({2, 2, 2});
       }},
      {"tank turns by world rotation",
       [&] {
         tank.set_rotation(engine::quat_from_euler({0, 45, 10}));
       }},
      {"barrel moves",
       [&] {
         barrel.set_local_position({1, 0, 3});
       }},
      {"barrel turns by world angles",
       [&] {
         barrel.set_euler({5, 30, 0});
       }},
      {"tank changes holder, keeping its place", [&] { tank.set_parent(&other_holder, true); }},
      {"tank changes holder, keeping its local placement", [&] { tank.set_parent(&holder, false); }},
      {"holder moves again",
       [&] {
         holder.set_local_position({-7, 2, 1});
       }},
      {"holder moves, then the tank turns",
       [&] {
         // Nothing reads the barrel between the two changes, so the turn arrives while the move is
         // still to be worked in.
         holder.set_position({4, 0, -2});
         tank.set_local_euler({0, -30, 5});
       }},
      {"tank turns, then the holder moves",
       [&] {
         // The reverse order: a move keeps the turns below it, but must not hide that the tank's
         // own turn is still pending.
         tank.set_local_euler({10, 60, 0});
         holder.set_local_position({1, 1, 1});
       }},
      {"holder moves, then grows",
       [&] {
         holder.set_local_position({0, 3, 0});
         holder.set_local_scale({0.5f, 0.5f, 0.5f});
       }},
      {"holder turns, then the barrel is put at a world position",
       [&] {
         holder.set_local_euler({0, 120, 0});
         barrel.set_position({6, -1, 2});
         // The common check below builds on local values and would accept a wrongly worked out
         // local position, so the requested world position is compared here.
         const glm::vec3 at = barrel.position();
         EXPECT_NEAR(glm::length(at - glm::vec3(6, -1, 2)), 0.0f, 1e-4f);
       }},
      {"holder moves, then the barrel is put at a world position",
       [&] {
         // Here the holder has only moved, so turns and scales may be kept while the position used
         // to place the barrel must be fresh.
         holder.set_position({-2, 0, 8});
         barrel.set_position({6, -1, 2});
         const glm::vec3 at = barrel.position();
         EXPECT_NEAR(glm::length(at - glm::vec3(6, -1, 2)), 0.0f, 1e-4f);
       }},
  };
  for (const auto& [name, change] : changes) {
    // The kept values are up to date before each change.
    (void)barrel.world_matrix();
    (void)barrel.placement();
    change();
    const glm::mat4 expected = expected_matrix();
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row)
        EXPECT_NEAR(barrel.world_matrix()[column][row], expected[column][row], 1e-4f) << name;
    }
    const glm::vec3 position = barrel.position();
    const glm::vec3 placed = barrel.placement().position;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(position[axis], expected[3][axis], 1e-4f) << name;
      EXPECT_NEAR(placed[axis], expected[3][axis], 1e-4f) << name;
    }
    const glm::vec3 forward = barrel.forward();
    // Column 2 is the object's z axis in the world, stretched by the scales above it, so it is
    // normalized before the comparison.
    const glm::vec3 expected_forward = glm::normalize(glm::vec3(expected[2]));
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(forward[axis], expected_forward[axis], 1e-4f) << name;
    // The world scale is the links' scales multiplied axis by axis, as lossy_scale() has it.
    glm::vec3 expected_scale(1.0f);
    for (const engine::SceneObject* at = &barrel; at; at = at->parent()) expected_scale *= at->local_scale();
    const glm::vec3 scale = barrel.lossy_scale();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], expected_scale[axis], 1e-4f) << name;
  }
}

struct Armour : engine::ComponentOf<Armour> {};
struct Gun : engine::ComponentOf<Gun, engine::Behaviour> {};
struct MachineGun : engine::ComponentOf<MachineGun, Gun> {};
struct QuietMachineGun : MachineGun {};  // no ComponentOf of its own

// get<T> compares keys for the classes ComponentOf makes, which must find a class derived
// through ComponentOf by its base too, and falls back to dynamic_cast for the others.
TEST(ComponentLookupTest, FindsAComponentByItsClassOrAnyClassAboveIt) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& turret = world.create_template("Turret");
  turret.add<Armour>();
  MachineGun& gun = turret.add<MachineGun>();
  EXPECT_EQ(turret.get<MachineGun>(), &gun);
  EXPECT_EQ(turret.get<Gun>(), &gun);
  EXPECT_EQ(turret.get<engine::Behaviour>(), &gun);
  // A plain MachineGun must not pass for the class derived from it, even though that class has no
  // ComponentOf of its own to tell the two apart.
  EXPECT_EQ(turret.get<QuietMachineGun>(), nullptr);
  // The gun answers to several classes but is listed once, and the armour is left out.
  EXPECT_EQ(turret.get_all<Gun>().size(), 1u);

  engine::SceneObject& bunker = world.create_template("Bunker");
  QuietMachineGun& quiet = bunker.add<QuietMachineGun>();
  EXPECT_EQ(bunker.get<QuietMachineGun>(), &quiet);
  // The reverse look-up: the derived object is still found through the ComponentOf class it
  // inherits from.
  EXPECT_EQ(bunker.get<MachineGun>(), &quiet);
  EXPECT_EQ(bunker.get<Armour>(), nullptr);
}

}  // namespace
