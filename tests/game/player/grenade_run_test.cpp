// A grenade thrown in stage 1 as the game plays it (booted from its files, stepped by the
// program's runner): the soldier stops at the camera blocker in front of the gate, lets go of the
// pad so that his rifle is quiet, and throws once the loader is full. The grenade flies ahead,
// bursts once on the gate, costs it six times the player's power and leaves a crater where it
// burst; the pointer goes out.
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_frame.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

using game::Player_Manager;
using game::ST_Manager;

TEST(GrenadeRun, AGrenadeThrownAtTheStandingGateBurstsOnceOnItAndLeavesACrater) {
  // Every tutorial closed a moment after it opens, the pad held from the first one's close.
  std::string script = "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
  for (int second = 7; second < 60; ++second) script += std::to_string(second) + ".5 click Ok_Button\n";
  game::testing::BootedStage stage(1, script);
  ASSERT_TRUE(stage.booted);
  engine::World& world = stage.world;
  engine::Input& input = *world.system<engine::Input>();
  for (int second = 0; second < 60 && !ST_Manager::CamBlockIsBeenHit; ++second) {
    Player_Manager::AdrenalineFloat = 200.0f;
    stage.runner->run_for(1.0);
  }
  ASSERT_TRUE(ST_Manager::CamBlockIsBeenHit) << "the run stops in front of the gate";
  input.pointer_up();
  stage.runner->run_for(1.0);  // the last rifle bullets land

  engine::SceneObject* gate = world.find("Enemy_Gate (1)");
  ASSERT_NE(gate, nullptr);
  const game::Enemy_Behaviour& g = *gate->get<game::Enemy_Behaviour>();
  ASSERT_TRUE(g.isShooting);
  world.find("00_STAGE_MANAGERS")->get<Player_Manager>()->Grenade_new_value(10.0f);
  ASSERT_TRUE(Player_Manager::GrenadeIsEnabled);
  EXPECT_TRUE(world.resolve(ST_Manager::GrenadePointer)->active_self()) << "the pointer shows the aim";
  const float health = g.Health;
  input.click("GrenadeButton");

  std::unordered_set<engine::ObjectId> blasts;
  glm::vec3 burst{0.0f};
  for (int frame = 0; frame < 120; ++frame) {
    Player_Manager::AdrenalineFloat = 200.0f;
    stage.runner->run_frames(1);
    for (engine::SceneObject* blast : world.find_all_with_tag("GrenadeExplosion")) {
      if (blasts.insert(blast->id()).second) burst = blast->position();
    }
  }
  ASSERT_EQ(blasts.size(), 1u) << "one burst";
  EXPECT_NEAR(burst.x, gate->position().x, 10.0f) << "on the gate, before its 71.5 units are flown";
  EXPECT_FLOAT_EQ(g.Health, health - 6.0f * static_cast<float>(Player_Manager::Power));
  int craters_there = 0;
  for (engine::SceneObject* object : world.all_objects()) {
    craters_there += object->name() == "BombCrater(Clone)" && glm::length(object->position() - burst) < 0.01f;
  }
  EXPECT_EQ(craters_there, 1) << "one crater where it burst";
  EXPECT_FALSE(world.resolve(ST_Manager::GrenadePointer)->active_self());
  EXPECT_TRUE(world.find_all_with_tag("Grenade").empty());
}

}  // namespace
