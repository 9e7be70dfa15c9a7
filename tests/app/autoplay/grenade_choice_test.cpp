// The bot throws its grenade only where it will do good: straight ahead at a gate, the boss or
// a group of enemies in line with the soldier.
#include "app/autoplay/grenade_choice.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using app::autoplay::BattlefieldView;
using app::autoplay::Enemy;

// The helpers place enemies by their distance ahead of a soldier at x = -100, where ahead means a
// smaller x: at(30, 0) stands at x = -130, and a negative distance puts the enemy behind him. All
// three flags start false, and gate_at and crate_at each turn one on. The test gives every row a
// fresh view and compares worth_a_grenade with the row's answer.
Enemy at(float ahead, float z) { return {{-100.0f - ahead, 0.0f, z}, false, false, false}; }
Enemy gate_at(float ahead, float z) {
  Enemy gate = at(ahead, z);
  gate.gate = true;
  return gate;
}
Enemy crate_at(float ahead, float z) {
  Enemy crate = at(ahead, z);
  crate.crate = true;
  return crate;
}

TEST(GrenadeChoice, ThrowsAtGatesBossesAndGroupsInLine) {
  struct Case {
    const char* what;
    std::vector<Enemy> enemies;
    bool throws;
  };
  Enemy boss = at(40.0f, 1.0f);
  boss.boss = true;
  // The rows sit on both sides of each limit. A gate 50 ahead counts at 2 to the side but not at
  // 9; three enemies within 6 ahead and 7 across are a group, while two, or three spaced 30 apart,
  // are not.
  const Case cases[] = {
      {"a gate in line", {gate_at(50.0f, 2.0f)}, true},
      {"a gate off to the side", {gate_at(50.0f, 9.0f)}, false},
      {"a gate out of range", {gate_at(150.0f, 0.0f)}, false},
      {"the boss in line", {boss}, true},
      {"three enemies together in line", {at(30.0f, 0.0f), at(34.0f, 4.0f), at(28.0f, -3.0f)}, true},
      {"two enemies together", {at(30.0f, 0.0f), at(34.0f, 4.0f)}, false},
      {"three enemies spread out", {at(30.0f, 0.0f), at(60.0f, 0.0f), at(90.0f, 0.0f)}, false},
      {"three enemies behind him", {at(-10.0f, 0.0f), at(-12.0f, 1.0f), at(-11.0f, -1.0f)}, false},
      {"crates together", {crate_at(30.0f, 0.0f), crate_at(31.0f, 1.0f), crate_at(32.0f, -1.0f)}, false},
  };
  for (const Case& c : cases) {
    BattlefieldView view;
    view.soldier_on_stage = true;
    view.soldier = {-100.0f, 0.0f, 0.0f};
    view.enemies = c.enemies;
    EXPECT_EQ(app::autoplay::worth_a_grenade(view), c.throws) << c.what;
  }
  // Only the enemy list is filled in, so soldier_on_stage keeps its default.
  BattlefieldView fallen;
  fallen.enemies = {gate_at(50.0f, 0.0f)};
  EXPECT_FALSE(app::autoplay::worth_a_grenade(fallen)) << "no soldier, no throw";
}

}  // namespace
