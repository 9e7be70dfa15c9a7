// Obstacles and obstacle dressing on the real templates: hidden until the front trigger reaches
// them (or shown at once behind it) and then wearing the stage's look, or keeping their own; every
// bullet that touches them spent, hidden or shown, but not a shell's blast; the back trigger
// taking them away; and a shell that hits an obstacle taking it away with a crater and a blast,
// whichever side of that contact the engine tells first.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/resources/RS_Manager.h"
#include "tests/game/enemies/stage_elements_world.h"

namespace {

using game::testing::painted_parts;
using game::testing::shown;
using game::testing::StageElementsWorld;

constexpr const char* kHedgehogs = "03_STAGE_ELEMENTS/Obstacles/Obstacle_Hedgehogs";
constexpr const char* kConcrete = "03_STAGE_ELEMENTS/Obstacles/Obstacle_ConcreteObstacle";
constexpr const char* kSandbags = "03_STAGE_ELEMENTS/Obstacles/ObstacleAtrezzo_Sandbags";

TEST(ObstacleWaking, BehindTheFrontTriggerItShowsAtOnceInTheStagesLookAheadOfItItWaitsHidden) {
  struct Case {
    const char* path;
    const char* name;  // a scene copy: the texture key is built from the text before the blank
    int scene;
    const char* key;
  };
  const Case cases[] = {
      {kHedgehogs, "Obstacle_Hedgehogs (3)", 3, "Obstacle_Hedgehogs_03_D"},
      {kConcrete, "Obstacle_ConcreteObstacle (12)", 1, "Obstacle_ConcreteObstacle_01_D"},
      {kConcrete, "Obstacle_ConcreteObstacle (1)", 5, "Obstacle_ConcreteObstacle_05_D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageElementsWorld lane(c.scene);
    const auto stage_look = game::RS_Manager::Textures_Dictionary.at(c.key);
    ASSERT_TRUE(stage_look);
    engine::SceneObject& behind = lane.place(c.path, c.name, {-60.0f, 0.0f, -15.0f});
    engine::SceneObject& ahead = lane.place(c.path, c.name, {-200.0f, 0.0f, -15.0f});
    lane.step();
    EXPECT_EQ(shown(behind).hidden, 0);
    for (const engine::MeshRenderer* part : painted_parts(behind)) EXPECT_EQ(part->get_texture("_MainTex"), stage_look);
    EXPECT_EQ(shown(ahead).drawn, 0) << "every part hidden, not only the root's";

    lane.front->set_position({-200.0f, 0.0f, -6.755f});  // the front trigger reaches it
    lane.step();
    EXPECT_EQ(shown(ahead).hidden, 0);
    for (const engine::MeshRenderer* part : painted_parts(ahead)) EXPECT_EQ(part->get_texture("_MainTex"), stage_look);
    EXPECT_EQ(ahead.get<game::Obstacle_Behaviour>()->_StringToSetTexture, c.key);
  }
}

TEST(ObstacleWaking, DressingShowsWhenTheFrontTriggerReachesItButKeepsItsOwnLook) {
  StageElementsWorld lane(3);
  engine::SceneObject& sandbags = lane.place(kSandbags, "ObstacleAtrezzo_Sandbags (1)", {-200.0f, 0.0f, 6.0f});
  const auto own_look = painted_parts(sandbags).front()->get_texture("_MainTex");
  lane.step();
  EXPECT_EQ(shown(sandbags).drawn, 0);
  lane.front->set_position({-200.0f, 0.0f, -6.755f});
  lane.step();
  EXPECT_EQ(shown(sandbags).hidden, 0);
  for (const engine::MeshRenderer* part : painted_parts(sandbags)) EXPECT_EQ(part->get_texture("_MainTex"), own_look);
}

// Every bullet that touches an obstacle or its dressing is spent there, the player's and the
// enemies', shells included, also while the obstacle waits hidden.
TEST(ObstacleBullets, EveryBulletThatTouchesItIsSpentShownOrHidden) {
  struct Case {
    const char* path;
    float x;  // -60: behind the front trigger, shown; -200: ahead of it, hidden
  };
  for (const Case& c : {Case{kHedgehogs, -60.0f}, Case{kConcrete, -200.0f}, Case{kSandbags, -200.0f}}) {
    for (const char* bullet : {"PlayerShot", "ShotEnemy_00", "ShotEnemy_01"}) {
      SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.x) + ", " + bullet);
      StageElementsWorld lane;
      const glm::vec3 at{c.x, 0.0f, 0.0f};
      lane.place(c.path, "Obstacle (1)", at);
      const glm::vec3 flying = at + glm::vec3(0.0f, StageElementsWorld::kGunHeight, 0.0f);
      const engine::ObjectId shot =
          std::string(bullet) == "PlayerShot" ? lane.player_shot(flying).id() : lane.enemy_shot(bullet, flying).id();
      lane.step(2);
      EXPECT_FALSE(lane.world.alive(shot));
    }
  }
}

TEST(ObstacleBullets, AShellsBlastSpreadsPastAnObstacleInsteadOfBeingSpentOnIt) {
  StageElementsWorld lane;
  lane.place(kHedgehogs, "Obstacle_Hedgehogs (1)", {-60.0f, 0.0f, 0.0f});
  const engine::SceneObject* blast = lane.world.resolve(game::RS_Manager::ShotEnemyExplosion);
  ASSERT_TRUE(blast);
  const engine::ObjectId burst = lane.world.instantiate(*blast, nullptr, glm::vec3(-62.0f, 0.5f, 0.0f)).id();
  lane.step(3);
  EXPECT_TRUE(lane.world.alive(burst));
}

TEST(ObstacleRemoval, TheBackTriggerTakesObstaclesAndDressingAway) {
  for (const char* path : {kHedgehogs, kSandbags}) {
    SCOPED_TRACE(path);
    StageElementsWorld lane;
    const engine::ObjectId obstacle = lane.place(path, "Obstacle (1)", {-60.0f, 0.0f, 0.0f}).id();
    lane.step();
    ASSERT_TRUE(lane.world.alive(obstacle));
    lane.back->set_position({-60.0f, 0.0f, -6.755f});
    lane.step(2);
    EXPECT_FALSE(lane.world.alive(obstacle));
  }
}

// The shell's side and the obstacle's side of the contact may come in either order; the obstacle
// removing the shell first must not cost the blast.
TEST(ObstacleShells, AShellThatHitsAnObstacleTakesItAwayLeavesACraterUnderItAndBurstsOnce) {
  for (const bool obstacle_first : {true, false}) {
    SCOPED_TRACE(obstacle_first ? "the obstacle's side first" : "the shell's side first");
    StageElementsWorld lane;
    engine::SceneObject& hedgehog = lane.place(kHedgehogs, "Obstacle_Hedgehogs (1)", {-60.0f, 0.0f, 4.0f});
    engine::SceneObject& shell = lane.enemy_shot("ShotEnemy_01", {-90.0f, 3.0f, 4.0f});
    const engine::ObjectId shell_id = shell.id();
    lane.step();
    auto* obstacle = hedgehog.get<game::Obstacle_Behaviour>();
    auto* explosive = shell.get<game::ShotEnemy_Explosive>();
    if (obstacle_first) {
      obstacle->on_contact(shell);
      explosive->on_contact(hedgehog);
    } else {
      explosive->on_contact(hedgehog);
      obstacle->on_contact(shell);
    }
    lane.step();
    EXPECT_FALSE(hedgehog.active_self());
    EXPECT_FALSE(lane.world.alive(shell_id));
    EXPECT_EQ(lane.named("ShotEnemyExplosion(Clone)").size(), 1u);
    const auto craters = lane.named("BombCrater(Clone)");
    ASSERT_EQ(craters.size(), 1u);
    EXPECT_FLOAT_EQ(craters[0]->position().x, -60.0f);
    EXPECT_FLOAT_EQ(craters[0]->position().y, -0.6f);
    EXPECT_FLOAT_EQ(craters[0]->position().z, 4.0f);
  }
  // And flown into it by the engine's own contacts.
  StageElementsWorld lane;
  engine::SceneObject& hedgehog = lane.place(kHedgehogs, "Obstacle_Hedgehogs (1)", {-60.0f, 0.0f, 4.0f});
  lane.enemy_shot("ShotEnemy_01", {-75.0f, 3.0f, 4.0f});  // 44 units a second at difficulty 1
  for (int frame = 0; frame < 60 && hedgehog.active_self(); ++frame) lane.step();
  EXPECT_FALSE(hedgehog.active_self());
  EXPECT_EQ(lane.named("ShotEnemyExplosion(Clone)").size(), 1u);
  EXPECT_EQ(lane.named("BombCrater(Clone)").size(), 1u);
}

}  // namespace
