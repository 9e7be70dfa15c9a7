// The movers and sweeps enemy templates carry or gain on waking, on the real templates: the two
// lateral shuttles (a woken tank's, which stands while the stage is paused, and the armoured
// car's weave, which never stops) turning back at stage limits and obstacles only; the flak
// gun's slow scan; and which templates carry which sweep.
#include <cmath>

#include <gtest/gtest.h>

#include "game/enemies/EnemyMovementHorizontal_Behaviour.h"
#include "game/enemies/EnemyMovementRotation_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/ShotSpawnRotation_Behaviour.h"
#include "game/enemies/Tank_Horiz_Mov_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/stage_elements_world.h"

namespace {

using game::ST_Manager;
using game::testing::StageElementsWorld;

// Shared starting point. The movers travel along z, so they start here at z = -6; enemy() replaces
// the height with the template's own.
const glm::vec3 kAhead{-60.0f, 0.0f, -6.0f};

// Places a scene copy of a real template at that template's own height. The check is an EXPECT
// because an ASSERT can't be used in a function that returns a value; the zero fallback keeps a
// missing template from being dereferenced here.
engine::SceneObject& enemy(StageElementsWorld& lane, const char* kind, glm::vec3 at) {
  const std::string path = std::string("scenario_gameprefabs/") + kind;
  const engine::SceneObject* original = lane.store->object_template(path);
  EXPECT_TRUE(original) << path;
  at.y = original ? original->local_position().y : 0.0f;
  return lane.place(path, std::string(kind) + " (1)", at, 90.0f);
}

// Its speed across the lane over the next half second.
float speed_across(StageElementsWorld& lane, const engine::SceneObject& mover) {
  const float from = mover.position().z;
  lane.step(30);
  return (mover.position().z - from) / (30.0f * StageElementsWorld::kStep);
}

TEST(LateralShuttle, AWokenTankCrossesAt8AndStandsWhileTheStageIsPaused) {
  StageElementsWorld lane;
  engine::SceneObject& tank = enemy(lane, "Enemy_Tank", kAhead);
  lane.step();
  tank.get<game::Enemy_Behaviour>()->EnemyGetsActive();
  // Lets the mover gained on waking run a frame before the measurement. One idle frame among the
  // 30 would read about -7.73, well outside the 0.01 tolerance.
  lane.step();
  ASSERT_TRUE(tank.get<game::Tank_Horiz_Mov_Behaviour>());
  EXPECT_NEAR(speed_across(lane, tank), -8.0f, 0.01f);
  ST_Manager::StageIsRunning = false;
  // Exact equality is fair here: a tank that stands leaves z untouched, so the difference is
  // exactly zero.
  EXPECT_EQ(speed_across(lane, tank), 0.0f);
}

TEST(LateralShuttle, TheArmouredCarsWeaveRunsAt4AsleepAwakeOrPaused) {
  StageElementsWorld lane;
  engine::SceneObject& car = enemy(lane, "Enemy_PSWagen", kAhead);
  lane.step();
  EXPECT_NEAR(speed_across(lane, car), 4.0f, 0.01f) << "asleep";
  ST_Manager::StageIsRunning = false;
  EXPECT_NEAR(speed_across(lane, car), 4.0f, 0.01f) << "paused";
}

// Bare objects with no template or volume leave the name as the only thing that differs. Both copy
// suffixes, " (2)" and "(Clone)", must still be recognised, and a kind without a weave must stay
// still.
TEST(LateralShuttle, TheWeaveTakesItsSpeedFromTheName) {
  struct Case {
    const char* name;
    float speed;
  };
  for (const Case& c :
       {Case{"Enemy_Tank (2)", -8.0f}, Case{"Enemy_PSWagen(Clone)", 4.0f}, Case{"Enemy_Bunker", 0.0f}}) {
    StageElementsWorld lane;
    engine::SceneObject& mover = lane.world.create_object(c.name);
    mover.set_position(kAhead);
    mover.add<game::EnemyMovementHorizontal_Behaviour>();
    lane.step();
    EXPECT_NEAR(speed_across(lane, mover), c.speed, 0.01f) << c.name;
  }
}

TEST(LateralShuttle, StageLimitsAndObstaclesTurnItBackDressingAndPickupsDoNot) {
  struct Case {
    const char* what;
    bool turns;
  };
  const Case cases[] = {{"StageLimits", true},
                        {"03_STAGE_ELEMENTS/Obstacles/Obstacle_Hedgehogs", true},
                        {"03_STAGE_ELEMENTS/Obstacles/ObstacleAtrezzo_Sandbags", false},
                        {"scenario_gameprefabs/Rewards_Gold", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageElementsWorld lane;
    engine::SceneObject& car = enemy(lane, "Enemy_PSWagen", kAhead);
    lane.step();
    // The car starts towards +z, so the object goes on that side. In the 20 frames below an
    // unturned car covers about 1.33 units, closing the 4.5 between centres to about 3.2; contact
    // therefore depends on the volumes' sizes.
    const glm::vec3 in_the_way = car.position() + glm::vec3(0.0f, 0.0f, 4.5f);
    if (std::string(c.what) == "StageLimits") {
      lane.tagged("StageLimits", in_the_way, glm::vec3(6.0f));
    } else {
      lane.place(c.what, "In the way (1)", {in_the_way.x, 0.0f, in_the_way.z});
    }
    lane.step(20);
    // Reads the speed's sign instead of the distance, which would mix the way out with the way
    // back. A second reversal within the 20 frames would read 4 again and fail.
    EXPECT_NEAR(car.get<game::EnemyMovementHorizontal_Behaviour>()->MovingSpeed, c.turns ? -4.0f : 4.0f, 1e-4f);
  }
}

TEST(ObjectSweep, TheFlakGunScans24DegreesPastItsLaidYawAndBackEvery3SecondsAlsoWhilePaused) {
  StageElementsWorld lane;
  engine::SceneObject& flak = enemy(lane, "Enemy_Flak88", kAhead);
  // Checked before any step, so the sweep must come with the template and not be gained on waking.
  ASSERT_TRUE(flak.get<game::EnemyMovementRotation_Behaviour>());
  ST_Manager::StageIsRunning = false;
  const float laid = flak.euler().y;
  float widest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    lane.step();
    // The remainder brings the difference into -180 to 180, so a yaw passing 360 still counts:
    // laid at 350 and now at 14 gives 24, not -336. Starting from zero, the maximum records only
    // swings towards positive yaw.
    widest = std::max(widest, std::remainder(flak.euler().y - laid, 360.0f));
  }
  // 16 degrees a second for 1.5 s, to within the one frame's turn that the frame of the swing's
  // turn cancels.
  EXPECT_NEAR(widest, 24.0f, 16.0f * StageElementsWorld::kStep + 0.01f);
  EXPECT_NEAR(std::remainder(flak.euler().y - laid, 360.0f), 0.0f, 0.3f) << "back where it was laid";
}

TEST(ShotSpawnSweep, GunsThatFanTheirShotsCarryTheSweepOnTheirShotSpawnTheGateOnItsWeapon) {
  StageElementsWorld lane;
  struct Case {
    const char* kind;
    const char* swinging;
    float speed;  // degrees per second once started
  };
  const Case cases[] = {{"Enemy_Bunker", "Weapon/ShotSpawn", 40.0f},
                        {"Enemy_MachineGunNest", "Weapon/ShotSpawn", 40.0f},
                        {"Enemy_Turret", "Weapon/ShotSpawn", 40.0f},
                        {"Enemy_PSWagen", "Weapon/ShotSpawn", 40.0f},
                        {"Enemy_Gate", "Weapon", 300.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    engine::SceneObject& placed = enemy(lane, c.kind, kAhead);
    engine::SceneObject* swinging = placed.child(c.swinging);
    ASSERT_TRUE(swinging);
    // Copied before the first step, as the laid direction to compare with. At 40 degrees a second
    // three frames turn it 2 degrees at most, which is why the check below asks only for a
    // difference.
    const glm::vec3 direction = swinging->forward();
    lane.step(3);
    const auto* sweep = swinging->get<game::ShotSpawnRotation_Behaviour>();
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->RotationSpeed, c.speed);
    EXPECT_NE(swinging->forward(), direction) << "it turned about the up axis";
    // A turn about the up axis leaves the height of the forward vector unchanged; any tilt would
    // show here.
    EXPECT_NEAR(swinging->forward().y, direction.y, 1e-4f);
    // All cases share one world and one position, so each gun is taken away before the next is
    // placed.
    lane.world.remove(placed);
  }
}

}  // namespace
