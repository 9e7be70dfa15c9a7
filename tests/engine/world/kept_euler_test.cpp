// A kept turn leaves an object exactly as setting its world angles would, through every
// change that should make it turn again: new angles, a turned parent, angles set by others.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kept_euler.h"
#include "engine/same_bits.h"
#include "engine/world.h"

namespace {

TEST(KeptEulerTest, EndsWhereSettingTheAnglesWouldThroughEveryChange) {
  engine::World world;
  engine::WorldScope scope(world);
  world.set_scene_catalog({{"Zero", [](engine::World&) {}}});
  world.load_scene_now(0);
  // Two guns on two tanks, one turned through the kept turn and one directly, side by side.
  engine::SceneObject& kept_tank = world.create_object("KeptTank");
  engine::SceneObject& kept_gun = world.create_object("KeptGun", &kept_tank);
  engine::SceneObject& tank = world.create_object("Tank");
  engine::SceneObject& gun = world.create_object("Gun", &tank);
  engine::KeptEuler aim;
  glm::vec3 angles{0, 37, 0};
  const std::vector<std::pair<const char*, std::function<void(engine::SceneObject&, engine::SceneObject&)>>> changes = {
      {"the first turn", [](engine::SceneObject&, engine::SceneObject&) {}},
      {"the same angles again", [](engine::SceneObject&, engine::SceneObject&) {}},
      {"new angles",
       [&](engine::SceneObject&, engine::SceneObject&) {
         angles = {0, 81.5f, 0};
       }},
      {"the tank turns",
       [](engine::SceneObject& on, engine::SceneObject&) {
         on.set_local_euler({0, -20, 0});
       }},
      {"the tank moves",
       [](engine::SceneObject& on, engine::SceneObject&) {
         on.set_position({5, 0, 1});
       }},
      {"someone else turns the gun",
       [](engine::SceneObject&, engine::SceneObject& turned) {
         turned.set_local_euler({0, 10, 0});
       }},
      {"the tank turns back square",
       [](engine::SceneObject& on, engine::SceneObject&) {
         on.set_local_euler({0, 0, 0});
       }},
      {"the gun is taken off its tank",
       [](engine::SceneObject&, engine::SceneObject& turned) { turned.set_parent(nullptr, false); }},
      {"the same angles without a tank", [](engine::SceneObject&, engine::SceneObject&) {}},
  };
  for (const auto& [name, change] : changes) {
    change(kept_tank, kept_gun);
    change(tank, gun);
    aim.set_euler(kept_gun, angles);
    gun.set_euler(angles);
    EXPECT_TRUE(engine::same_bits(kept_gun.local_euler(), gun.local_euler())) << name;
    EXPECT_TRUE(engine::same_bits(kept_gun.rotation(), gun.rotation())) << name;
  }
}

}  // namespace
