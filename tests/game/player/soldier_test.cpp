// The soldier: steering from the pad with the first-press glide and the lane's limits, the
// return to the centre, and hits from enemy bullets and shells (and the buzz they give the
// device). (The run with the camera is the stage manager's: stage_setup_test.)
#include <ostream>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/services/platform_services.h"
#include "engine/services/recorded_vibration.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/shell/comfort_settings.h"
#include "player_test_world.h"

namespace {

using game::Player01Behaviour;
using game::Player_Manager;
using game::ST_Manager;

class SoldierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soldier = &stage.place_soldier();
    stage.frames(1);  // the soldier's start step
  }

  float z() const { return soldier->position().z; }
  void set_z(float value) {
    glm::vec3 at = soldier->position();
    at.z = value;
    soldier->set_position(at);
  }
  // An object of the given name touching the soldier from the next physics step on.
  engine::SceneObject& touching(const char* name) {
    engine::SceneObject& other = stage.world.create_object(name);
    other.set_position(soldier->position() + glm::vec3(0.0f, 3.0f, 0.0f));
    other.add<engine::TriggerVolume>();
    return other;
  }
  engine::Color body_emission() const {
    return soldier->child("Mesh")->get<engine::MeshRenderer>()->get_color("_EmissionColor");
  }

  game::testing::PlayerTestWorld stage;
  engine::SceneObject* soldier = nullptr;
};

// Where a held pad sends the soldier once the first glide is over.
struct PadCase {
  float anchor;
  float target;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << "anchor " << c.anchor; }

class SoldierPadTest : public SoldierTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(SoldierPadTest, LocksOntoTheTargetWithinTheLaneOnceTheGlideIsOver) {
  stage.release_pad();
  stage.hold_pad(GetParam().anchor);
  stage.seconds(0.55f);
  EXPECT_NEAR(z(), GetParam().target, 1e-3f);
  EXPECT_FALSE(Player01Behaviour::_firstHorizMovIsHappening);
}

INSTANTIATE_TEST_SUITE_P(Anchors, SoldierPadTest,
                         ::testing::Values(PadCase{0.0f, -23.35f},  // far beyond the left limit
                                           PadCase{1.0f, 9.84f},    // far beyond the right limit
                                           PadCase{0.5f, -6.755f},  // the middle, no booster yet
                                           PadCase{0.6f, 1.564f},   // 83.19a - 48.35
                                           PadCase{0.32f, -21.73f}));

TEST_F(SoldierTest, ANewPressGlidesAtFortyUnitsPerSecondForHalfASecondOfHeldTime) {
  CapturedLog log;
  stage.release_pad();
  stage.hold_pad(1.0f);
  stage.frames(15);
  EXPECT_NEAR(z(), -6.755f + 40.0f * 15 * game::testing::kStep, 1e-3f);
  EXPECT_TRUE(Player01Behaviour::_firstHorizMovIsHappening);

  // Released part-way, the held time stays in the counter: the next press glides only the rest.
  stage.release_pad();
  stage.frames(30);
  stage.hold_pad(1.0f);
  stage.frames(14);
  EXPECT_TRUE(Player01Behaviour::_firstHorizMovIsHappening);
  stage.frames(1);
  EXPECT_FALSE(Player01Behaviour::_firstHorizMovIsHappening);
  EXPECT_FLOAT_EQ(z(), 9.84f);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back(), "First press RIGHT over");
}

TEST_F(SoldierTest, NearTheTargetTheGlideEndsEachFrameOneStepShortBelowIt) {
  const float step = 40.0f * game::testing::kStep;
  set_z(-7.0f);
  stage.release_pad();
  stage.hold_pad(0.5f);  // target -6.755, less than one step away
  for (int frame = 0; frame < 29; ++frame) {
    stage.frames(1);
    EXPECT_LT(z(), -6.755f);
    EXPECT_GE(z(), -6.755f - step);
  }
  stage.frames(1);
  EXPECT_FLOAT_EQ(z(), -6.755f);
}

TEST_F(SoldierTest, NothingMovesWhileTheStageIsPaused) {
  ST_Manager::CameraIsMoving = true;
  ST_Manager::StageIsRunning = false;
  stage.hold_pad(1.0f);
  stage.seconds(1.0f);
  EXPECT_FLOAT_EQ(soldier->position().x, -8.7f);
  EXPECT_FLOAT_EQ(z(), -6.755f);
}

TEST_F(SoldierTest, TheReturnToTheCentreAcceleratesAndEndsOnceTheCentreIsCrossed) {
  set_z(-20.0f);
  Player01Behaviour::PlayerIsMovingToCenter = true;
  stage.frames(5);
  // Counted per frame: the step grows by the frame time on every frame.
  EXPECT_NEAR(z(), -20.0f + 15.0f * game::testing::kStep, 1e-4f);
  stage.seconds(3.0f);
  EXPECT_FALSE(Player01Behaviour::PlayerIsMovingToCenter);
  EXPECT_GT(z(), -6.86f);
}

TEST_F(SoldierTest, ExactlyAtTheCentreTheReturnNeverEnds) {
  set_z(-6.86f);
  Player01Behaviour::PlayerIsMovingToCenter = true;
  stage.seconds(0.5f);
  EXPECT_FLOAT_EQ(z(), -6.86f);
  EXPECT_TRUE(Player01Behaviour::PlayerIsMovingToCenter);
}

TEST_F(SoldierTest, AnEnemyBulletCostsTenAndFlashesTheBodyForATenthOfASecond) {
  engine::SceneObject& bullet = touching("ShotEnemy_00(Clone)");
  const engine::ObjectId bullet_id = bullet.id();
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 190.0f);
  EXPECT_FALSE(stage.world.alive(bullet_id));
  EXPECT_EQ(body_emission(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  stage.seconds(0.12f);
  EXPECT_EQ(body_emission(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(SoldierTest, WhilePausedAnEnemyBulletIsRemovedAndCostsNothing) {
  ST_Manager::StageIsRunning = false;
  const engine::ObjectId bullet = touching("ShotEnemy_00(Clone)").id();
  const engine::ObjectId explosion = touching("ShotEnemyExplosion(Clone)").id();
  stage.frames(2);
  EXPECT_FALSE(stage.world.alive(bullet));
  EXPECT_TRUE(stage.world.alive(explosion));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 200.0f);
}

// Both kinds of shell burst on the soldier.
class SoldierShellTest : public SoldierTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoldierShellTest, AShellBurstsOnTheSoldierAndItsExplosionCostsFifty) {
  engine::SceneObject& shell = touching(GetParam());
  shell.add<game::ShotEnemy_Explosive>();
  const engine::ObjectId shell_id = shell.id();
  stage.frames(2);  // the shell bursts on the soldier; its blast reaches the soldier next step
  EXPECT_FALSE(stage.world.alive(shell_id));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 150.0f);
}

INSTANTIATE_TEST_SUITE_P(Shells, SoldierShellTest, ::testing::Values("ShotEnemy_01(Clone)", "ShotEnemy_02(Clone)"));

// A hit leaves a flare where the soldier stands, the damage over him and a stain on the screen
// that fades within a second.
TEST_F(SoldierTest, AHitLeavesAHeavyFlareTheDamageOverTheSoldierAndAStainThatFades) {
  soldier->get<Player01Behaviour>()->_getsDamaged(-10);
  const engine::SceneObject* flare = stage.world.find("FlareLight_Heavy(Clone)");
  ASSERT_NE(flare, nullptr);
  EXPECT_EQ(flare->parent(), nullptr);
  EXPECT_EQ(flare->position(), soldier->position());
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 190.0f);
  const engine::SceneObject* damage = stage.world.find("AdrenalineMinusUI(Clone)");
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->get<engine::Text>()->text, "-10");
  const engine::SceneObject* stain = stage.world.find("HitStainUI(Clone)");
  ASSERT_NE(stain, nullptr);
  EXPECT_EQ(stain->parent(), stage.world.find("StageCanvasEffectsHolder"));
  stage.seconds(1.0f);
  EXPECT_EQ(stage.count_named("HitStainUI(Clone)"), 0);
  EXPECT_EQ(stage.count_named("AdrenalineMinusUI(Clone)"), 0);
}

// Each hit buzzes the device once, unless the player switched vibration off; a paused stage's
// bullet is no hit.
TEST_F(SoldierTest, EachHitBuzzesTheDeviceUnlessThePlayerSwitchedVibrationOff) {
  engine::PlatformServices::reset();
  const auto& vibration = dynamic_cast<const engine::RecordedVibration&>(engine::PlatformServices::vibration());
  touching("ShotEnemy_00(Clone)");
  stage.frames(1);
  EXPECT_EQ(vibration.buzzes(), std::vector<int>{game::kSoldierHitBuzzMilliseconds});

  game::set_vibration_on(false);
  touching("ShotEnemy_00(Clone)");
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 180.0f);
  EXPECT_EQ(vibration.buzzes().size(), 1u);

  game::set_vibration_on(true);
  ST_Manager::StageIsRunning = false;
  touching("ShotEnemy_00(Clone)");
  stage.frames(1);
  EXPECT_EQ(vibration.buzzes().size(), 1u);
  engine::PlatformServices::reset();
}

}  // namespace
