// Enemy shells, the aim and the pickups fallen enemies leave: a shell's speed and its cap, its
// burst at the soldier's line, being shot down by two of the player's bullets, its quiet end
// after 8 s, an obstacle it hits, the soldiers' aim, the fan of a swinging gun, and a pickup
// handing its reward to the soldier.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/enemies/ShotSpawnRotation_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/Rewards_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/enemy_test_world.h"

namespace {

using game::ShotEnemy_Explosive;
using game::testing::EnemyTestWorld;

// A shell as an enemy's shot spawn leaves it: turned to fly towards +x, at the soldier.
engine::SceneObject& shell(EnemyTestWorld& stage, const char* name, glm::vec3 at, bool flies = true) {
  engine::SceneObject& s = stage.world.create_object(name, stage.shots_holder);
  s.set_tag("ShotsEnemy");
  s.set_position(at);
  s.set_euler({0.0f, 90.0f, 0.0f});
  s.add<engine::TriggerVolume>();
  if (flies) s.add<engine::RigidBody>();
  s.add<ShotEnemy_Explosive>();
  return s;
}

TEST(EnemyShell, SpeedGrowsWithTheDifficultyUpToItsCap) {
  struct Case {
    const char* name;
    float difficulty;
    float speed;
  };
  const Case cases[] = {{"ShotEnemy_01(Clone)", 0.8f, 35.2f},
                        {"ShotEnemy_01(Clone)", 1.5f, 60.0f},
                        {"ShotEnemy_02(Clone)", 0.8f, 39.2f},
                        {"ShotEnemy_02(Clone)", 1.5f, 62.0f}};
  for (const Case& c : cases) {
    EnemyTestWorld stage(1, c.difficulty);
    engine::SceneObject& s = shell(stage, c.name, {-100.0f, 3.0f, 0.0f});
    stage.step();
    EXPECT_NEAR(s.get<engine::RigidBody>()->velocity.x, c.speed, 1e-3f) << c.name << " at " << c.difficulty;
    EXPECT_NEAR(s.get<engine::RigidBody>()->velocity.z, 0.0f, 1e-3f);
  }
}

TEST(EnemyShell, BurstsOnReachingTheSoldiersLineWithoutTouchingHim) {
  EnemyTestWorld stage;
  stage.soldier({0.0f, 0.0f, -20.0f});  // well away across the lane
  const engine::ObjectId s = shell(stage, "ShotEnemy_01(Clone)", {-3.0f, 3.0f, 5.0f}).id();
  stage.step(10);  // 44 units/s: the line is reached within 5 frames
  EXPECT_FALSE(stage.world.alive(s));
  const auto blasts = stage.named("ShotEnemyExplosion(Clone)");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_GE(blasts[0]->position().x, 0.0f);
  EXPECT_NEAR(blasts[0]->position().z, 5.0f, 1e-4f) << "where the shell was";
}

TEST(EnemyShell, TwoOfThePlayersBulletsShootItDownAndFlyOnHarmless) {
  EnemyTestWorld stage;
  const glm::vec3 at{-50.0f, 3.0f, 0.0f};
  engine::SceneObject& s = shell(stage, "ShotEnemy_01(Clone)", at, false);
  const engine::Material& look = s.add<engine::MeshRenderer>().material;
  stage.step();
  const engine::ObjectId first = stage.player_shot(at, 20).id();
  stage.step();
  EXPECT_EQ(look.color, (engine::Color{5, 5, 5, 1})) << "a hit flashes it";
  stage.step(7);
  EXPECT_EQ(look.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(s.get<ShotEnemy_Explosive>()->_health, 20);
  EXPECT_TRUE(stage.world.alive(first)) << "the bullet flies on";
  EXPECT_EQ(stage.world.resolve(first)->get<engine::TriggerVolume>(), nullptr) << "but touches nothing more";
  EXPECT_TRUE(stage.named("ShotEnemyExplosion(Clone)").empty());
  const engine::ObjectId shell_id = s.id();
  stage.player_shot(at, 20);
  stage.step(8);  // it bursts 0.1 s after the second hit
  EXPECT_FALSE(stage.world.alive(shell_id));
  EXPECT_EQ(stage.named("ShotEnemyExplosion(Clone)").size(), 1u);
}

TEST(EnemyShell, OneThatNeverReachesTheSoldierGoesAfterEightSecondsWithoutABlast) {
  EnemyTestWorld stage;
  const engine::ObjectId s = shell(stage, "ShotEnemy_01(Clone)", {-50.0f, 3.0f, 0.0f}, false).id();
  stage.step(static_cast<int>(7.9f * 60.0f));
  EXPECT_TRUE(stage.world.alive(s));
  stage.step(12);
  EXPECT_FALSE(stage.world.alive(s));
  EXPECT_TRUE(stage.named("ShotEnemyExplosion(Clone)").empty());
}

TEST(EnemyShell, OneThatTouchesAnObstacleTakesItAwayLeavesACraterUnderItAndBursts) {
  EnemyTestWorld stage;
  const glm::vec3 at{-50.0f, 3.0f, 4.0f};
  engine::SceneObject& hedgehog = stage.trigger("Obstacle", at - glm::vec3(0.0f, 1.5f, 0.0f));
  const engine::ObjectId s = shell(stage, "ShotEnemy_01(Clone)", at, false).id();
  stage.step(2);
  EXPECT_FALSE(hedgehog.active_self());
  EXPECT_FALSE(stage.world.alive(s));
  EXPECT_EQ(stage.named("ShotEnemyExplosion(Clone)").size(), 1u);
  const auto craters = stage.named("BombCrater(Clone)");
  ASSERT_EQ(craters.size(), 1u);
  EXPECT_EQ(craters[0]->position(), glm::vec3(-50.0f, -0.6f, 4.0f)) << "on the ground under the obstacle";
}

// The aim turns its object about the up axis towards the soldier, by the arctangent of the
// ratio of the offsets: level with him along the lane it faces along the lane, and level with
// him on both axes it does the same rather than turn to nothing.
TEST(EnemyAim, FacesTheSoldierAndAlongTheLaneWhenLevelWithHim) {
  struct Case {
    glm::vec3 aimer;  // the soldier stands at the origin
    float yaw;
  };
  const Case cases[] = {
      {{-50.0f, 0.0f, 0.0f}, 90.0f},    // straight ahead of him: faces +x
      {{-50.0f, 0.0f, 50.0f}, 135.0f},  // ahead, to one side
      {{-50.0f, 0.0f, -50.0f}, 45.0f},  // ahead, to the other side
      {{0.0f, 0.0f, 10.0f}, 180.0f},    // level with him along the lane
      {{0.0f, 0.0f, -10.0f}, 0.0f},     // level with him, on his other side
      {{0.0f, 0.0f, 0.0f}, 180.0f},     // where he stands
      {{10.0f, 0.0f, 10.0f}, 45.0f},    // behind him: faces away
  };
  for (const Case& c : cases) {
    EnemyTestWorld stage;
    stage.soldier({0.0f, 0.0f, 0.0f});
    engine::SceneObject& aimer = stage.world.create_object("Enemy_Soldier");
    aimer.set_position(c.aimer);
    aimer.add<game::ShotSpawn_Autoaim_Behaviour>();
    game::ST_Manager::StageIsRunning = false;  // it aims also while the stage is paused
    stage.step();
    const float yaw = aimer.euler().y;
    EXPECT_NEAR(std::remainder(yaw - c.yaw, 360.0f), 0.0f, 0.01f) << "aimer at " << c.aimer.x << ", " << c.aimer.z;
  }
  // With no soldier on the stage it keeps its last direction.
  EnemyTestWorld stage;
  engine::SceneObject& aimer = stage.world.create_object("Enemy_Soldier");
  aimer.set_euler({0.0f, 30.0f, 0.0f});
  aimer.add<game::ShotSpawn_Autoaim_Behaviour>();
  stage.step();
  EXPECT_NEAR(aimer.euler().y, 30.0f, 0.01f);
}

TEST(EnemyShotSpawn, AGatesGunSwings30DegreesAndBackIn02SecondsOtherSpawns4) {
  struct Case {
    const char* parent;
    float widest;  // degrees past the start
  };
  for (const Case& c : {Case{"Enemy_Gate (1)", 30.0f}, Case{"Enemy_Bunker (1)", 4.0f}}) {
    EnemyTestWorld stage;
    engine::SceneObject& parent = stage.world.create_object(c.parent);
    engine::SceneObject& gun = stage.world.create_object("Weapon", &parent);
    gun.add<game::ShotSpawnRotation_Behaviour>();
    float widest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
      stage.step();
      float yaw = gun.euler().y;
      if (yaw > 180.0f) yaw -= 360.0f;
      widest = std::max(widest, yaw);
    }
    // The frame in which the swing turns cancels its own turn: about the full width, one frame short.
    const float frame_turn = c.widest / 6.0f;
    EXPECT_NEAR(widest, c.widest - frame_turn, 0.01f * c.widest) << c.parent;
    float back = gun.euler().y;
    if (back > 180.0f) back -= 360.0f;
    EXPECT_NEAR(back, 0.0f, frame_turn * 1.01f) << c.parent << ": back where it started";
  }
}

TEST(EnemyReward, AdrenalineBoxHandsItsTenToTheSoldierAndGoes) {
  EnemyTestWorld stage;
  stage.step();
  const float before = game::Player_Manager::AdrenalineFloat;
  const engine::SceneObject* box =
      stage.world.resolve(game::RS_Manager::scenario_prefabs_dict["Rewards_AdrenalineBox"].object_template->id());
  engine::SceneObject& pickup = stage.world.instantiate(*box, nullptr, glm::vec3(-30.0f, 1.0f, 0.0f));
  pickup.add<game::Rewards_Behaviour>();
  const engine::ObjectId pickup_id = pickup.id();
  stage.step();
  stage.soldier({-30.0f, 0.0f, 0.0f});
  stage.step(2);
  EXPECT_FALSE(stage.world.alive(pickup_id));
  EXPECT_FLOAT_EQ(game::Player_Manager::AdrenalineFloat, std::min(before + 10.0f, 250.0f));
}

}  // namespace
