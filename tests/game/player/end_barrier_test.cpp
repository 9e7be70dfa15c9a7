// The end barrier behind the soldier, through the game's enemy templates: what an enemy
// vehicle, an enemy soldier and the soldier himself cost when they reach it, its tutorials, and
// the cases with no soldier on the stage.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/physics/trigger_volume.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/player/PlayerEndBarrier_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "tests/game/player/player_test_world.h"

namespace {

using game::Player_Manager;
using game::ST_Manager;
using game::Tarvo_GameManager;

constexpr float kBarrierX = 20.0f;  // well behind the soldier at -8.7

class EndBarrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& barrier = stage.world.create_object("PlayerEndBarrier");
    barrier.set_position({kBarrierX, 0.0f, -6.755f});
    auto& volume = barrier.add<engine::TriggerVolume>();
    volume.shape = engine::VolumeShape::Box;
    volume.center = {0.0f, 10.0f, 0.0f};
    volume.size = {1.0f, 30.0f, 35.19f};
    barrier.add<game::PlayerEndBarrier_Behaviour>();
    soldier = stage.place_soldier().id();
    Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available = true;
    stage.frames(1);
  }

  // An enemy of the named template on the barrier, reaching it in the next physics step.
  engine::ObjectId reaches(const char* kind) {
    const engine::SceneObject* enemy = game::RS_Manager::scenario_prefabs_dict[kind].object_template;
    EXPECT_NE(enemy, nullptr) << kind;
    return stage.world.instantiate(*enemy, nullptr, glm::vec3(kBarrierX, 3.0f, -6.755f)).id();
  }
  bool tutorial_shown(const std::string& key) const {
    return stage.world.find("Tutorial_" + key + "(Clone)") != nullptr;
  }
  engine::Color barrier_display() const { return stage.handle_color("PlayerEndBarrierUI"); }

  game::testing::PlayerTestWorld stage;
  engine::ObjectId soldier;
};

TEST_F(EndBarrierTest, AnEnemyVehicleThroughCostsTwentyAndTheAchievementAndIsDestroyed) {
  CapturedLog log;
  const engine::ObjectId tank = reaches("Enemy_Tank");
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(tank));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 180.0f);
  EXPECT_FALSE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  EXPECT_TRUE(tutorial_shown("EndBarrierEnemies"));
  EXPECT_TRUE(Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed);
  EXPECT_EQ(stage.count_named("DontLetThemThrough_UI(Clone)"), 1);
  EXPECT_EQ(barrier_display(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "the display blinks";
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "ENEMY HIT END BARRIER"), log.lines.end());

  // The next one costs as much, without the tutorial.
  stage.world.remove(*stage.world.find("Tutorial_EndBarrierEnemies(Clone)"));
  reaches("Enemy_PSWagen");
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 160.0f);
  EXPECT_FALSE(tutorial_shown("EndBarrierEnemies"));
}

TEST_F(EndBarrierTest, AnEnemySoldierThroughIsOnlyRemoved) {
  const engine::ObjectId enemy = reaches("Enemy_Soldier");
  stage.frames(1);
  EXPECT_EQ(stage.world.resolve(enemy)->get<engine::TriggerVolume>(), nullptr) << "it has fallen";
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 200.0f);
  EXPECT_TRUE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
  EXPECT_FALSE(tutorial_shown("EndBarrierEnemies"));
  EXPECT_EQ(barrier_display(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  stage.seconds(0.15f);
  EXPECT_EQ(barrier_display(), (engine::Color{1.0f, 1.0f, 1.0f, 0.7f}));
}

TEST_F(EndBarrierTest, TheSoldierFallingBackLosesTwentyAndIsPutBackAtTheFront) {
  ST_Manager::PlayerFrontPosition = -8.7f;
  engine::SceneObject& man = *stage.world.resolve(soldier);
  man.set_position({kBarrierX, man.position().y, man.position().z});
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 180.0f);
  EXPECT_FLOAT_EQ(man.position().x, -8.7f);
  EXPECT_TRUE(tutorial_shown("EndBarrierPlayer"));
  EXPECT_EQ(stage.count_named("DontFallBack_UI(Clone)"), 1);
  // That tutorial shows at every fall back until the enemies' one has been played.
  Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed = true;
  stage.world.remove(*stage.world.find("Tutorial_EndBarrierPlayer(Clone)"));
  stage.frames(1);
  man.set_position({kBarrierX, man.position().y, man.position().z});
  stage.frames(1);
  EXPECT_FALSE(tutorial_shown("EndBarrierPlayer"));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 160.0f);
}

TEST_F(EndBarrierTest, WithNoSoldierOnTheStageAnEnemyCostsNothingAndShowsNoTutorialButStillFalls) {
  // After a clear the soldier's object stays, hidden, and the stage has no soldier on it.
  ST_Manager::Player01IsOnStage = false;
  const engine::ObjectId tank = reaches("Enemy_Tank");
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(tank));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 200.0f);
  EXPECT_FALSE(tutorial_shown("EndBarrierEnemies"));
  EXPECT_FALSE(Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed) << "still to be shown to a soldier";
  EXPECT_FALSE(Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available);
}

TEST_F(EndBarrierTest, ClosingAPanelOpenedAsTheSoldierFellLeavesTheStageStoppedForTheDownMenu) {
  Player_Manager::AdrenalineFloat = 20.0f;
  reaches("Enemy_Tank");
  stage.frames(1);
  ASSERT_TRUE(tutorial_shown("EndBarrierEnemies"));
  ASSERT_FALSE(ST_Manager::Player01IsOnStage) << "the twenty were his last";
  stage.seconds(1.5f);  // the down menu opens a second after the fall
  stage.world.find("Tutorial_EndBarrierEnemies(Clone)")->child("Ok_Button")->get<engine::Button>()->click();
  stage.seconds(1.0f);
  EXPECT_FALSE(tutorial_shown("EndBarrierEnemies"));
  EXPECT_FALSE(ST_Manager::StageIsRunning);
}

}  // namespace
