// Where the bot steers: clear of what will reach the soldier's line soon, then in line with a
// reward ahead, else with the enemy most worth a bullet, past obstacles in the line of fire.
#include "app/autoplay/lane_choice.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using app::autoplay::BattlefieldView;
using app::autoplay::choose_lane;
using app::autoplay::Enemy;
using app::autoplay::Projectile;

constexpr float kSoldierX = -100.0f;
constexpr float kSoldierZ = -6.0f;

BattlefieldView soldier_at(float z = kSoldierZ) {
  BattlefieldView view;
  view.soldier_on_stage = true;
  view.soldier = {kSoldierX, 0.0f, z};
  view.soldier_speed = 9.0f;
  return view;
}

// A projectile fired from ahead that lands at z on the soldier's line after the given seconds.
Projectile incoming(float lands_at_z, float seconds, bool shell) {
  const float speed = 40.0f;
  const float closing = speed + 9.0f;
  return {{kSoldierX - closing * seconds, 1.0f, lands_at_z}, {speed, 0.0f, 0.0f}, shell};
}

Enemy enemy_at(float ahead, float z) { return {{kSoldierX - ahead, 0.0f, z}, false, false, false}; }

TEST(LaneChoice, StepsClearOfWhatLandsOnHisLineSoon) {
  struct Case {
    const char* what;
    Projectile shot;
    float clearance;  // the chosen lane is at least this far from where it lands
  };
  const Case cases[] = {
      {"a shell landing on him", incoming(kSoldierZ, 0.5f, true), 5.6f},
      {"a shell landing beside him", incoming(kSoldierZ + 3.0f, 0.5f, true), 5.6f},
      {"a bullet aimed at him", incoming(kSoldierZ, 0.3f, false), 2.6f},
      {"a shell at the lane's edge", incoming(app::autoplay::kLaneLeft, 0.5f, true), 5.6f},
  };
  for (const Case& c : cases) {
    BattlefieldView view = soldier_at(c.shot.position.z);
    view.projectiles.push_back(c.shot);
    view.enemies.push_back(enemy_at(40.0f, c.shot.position.z));  // shooting there is tempting
    const float lane = choose_lane(view, c.shot.position.z);
    EXPECT_GE(std::fabs(lane - c.shot.position.z), c.clearance) << c.what;
    EXPECT_GE(lane, app::autoplay::kLaneLeft) << c.what;
    EXPECT_LE(lane, app::autoplay::kLaneRight) << c.what;
  }
}

TEST(LaneChoice, IgnoresWhatWillMissOrIsStillFarOff) {
  struct Case {
    const char* what;
    Projectile shot;
  };
  const Case cases[] = {
      {"a shell that lands seconds from now", incoming(kSoldierZ, 3.0f, true)},
      {"a bullet already past him", {{kSoldierX + 5.0f, 1.0f, kSoldierZ}, {40.0f, 0.0f, 0.0f}, false}},
      {"a bullet flying away", {{kSoldierX - 10.0f, 1.0f, kSoldierZ}, {-60.0f, 0.0f, 0.0f}, false}},
  };
  for (const Case& c : cases) {
    BattlefieldView view = soldier_at();
    view.projectiles.push_back(c.shot);
    view.enemies.push_back(enemy_at(40.0f, kSoldierZ));
    EXPECT_NEAR(choose_lane(view, kSoldierZ), kSoldierZ, 0.5f) << c.what;
  }
}

// Every enemy left standing costs adrenaline when the line passes it, so the nearest one comes
// first, gate or not; a crate only when no enemy is awake, a reward when it is nearer still.
TEST(LaneChoice, GoesForTheNearestEnemyThenCratesAndForRewardsOnTheWay) {
  BattlefieldView view = soldier_at();
  Enemy crate = enemy_at(10.0f, 8.0f);
  crate.crate = true;
  view.enemies.push_back(crate);
  EXPECT_NEAR(choose_lane(view, kSoldierZ), 8.0f, 1.5f) << "a crate, with nothing else awake";

  Enemy gate = enemy_at(60.0f, 0.0f);
  gate.gate = true;
  view.enemies.push_back(gate);
  EXPECT_NEAR(choose_lane(view, kSoldierZ), 0.0f, 1.5f) << "an enemy before a crate";
  view.enemies.push_back(enemy_at(20.0f, -15.0f));
  EXPECT_NEAR(choose_lane(view, kSoldierZ), -15.0f, 1.5f) << "the nearest enemy before a farther gate";

  view.rewards.push_back({kSoldierX + 10.0f, 0.0f, 8.0f});    // behind him: out of reach
  view.rewards.push_back({kSoldierX - 30.0f, 0.0f, -20.0f});  // beyond the nearest enemy
  EXPECT_NEAR(choose_lane(view, kSoldierZ), -15.0f, 1.5f) << "the enemy before a reward beyond it";
  view.rewards.push_back({kSoldierX - 12.0f, 0.0f, 5.0f});
  EXPECT_NEAR(choose_lane(view, kSoldierZ), 5.0f, 0.5f) << "the reward on the way";
}

TEST(LaneChoice, AimsPastAnObstacleInTheLineOfFire) {
  BattlefieldView view = soldier_at();
  view.enemies.push_back(enemy_at(50.0f, 0.0f));
  view.obstacles.push_back({kSoldierX - 20.0f, 0.0f, 0.0f});
  const float lane = choose_lane(view, kSoldierZ);
  EXPECT_GE(std::fabs(lane), 2.0f) << "not behind the obstacle";
  EXPECT_LE(std::fabs(lane), 4.0f) << "but still on the enemy";
}

TEST(LaneChoice, StaysWhereHeIsWithNothingToDo) {
  for (float z : {app::autoplay::kLaneLeft, -6.0f, 3.5f, app::autoplay::kLaneRight}) {
    EXPECT_NEAR(choose_lane(soldier_at(z), z), z, 0.5f) << z;
  }
}

}  // namespace
