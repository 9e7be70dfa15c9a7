// The soldier's guns: the rifle's rate, clip and reload, the bullets and what they carry, double
// shooting, and the machine gun burning the gold until the rifle comes back.
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/start_routine_on.h"
#include "game/player/Guns_Behaviour.h"
#include "game/player/Shot.h"
#include "game/player/WP_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "player_test_world.h"

namespace {

using game::Guns_Behaviour;
using game::Player_Manager;
using game::ST_Manager;

// Each test starts from a soldier who has already had a frame to take up the rifle. Time moves
// only when a test asks for frames or seconds, at sixty frames a second, so shots can be counted
// to the exact frame.
class GunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.place_soldier();
    stage.frames(1);  // the soldier's and its rifle's start steps
  }

  // Counts bullets still in the world, not shots fired. The two agree only while the oldest bullet
  // is under its six seconds of life, so a longer test needs another way to count.
  int bullets() const { return stage.count_named("PlayerShot(Clone)"); }
  // Looked up afresh on each call because a swap replaces the gun object. A pointer kept from
  // before a swap would refer to the old gun. Gives null once the soldier is gone.
  engine::SceneObject* gun() const { return stage.world.find_with_tag("PlayerGun"); }
  std::vector<engine::SceneObject*> live_bullets() const {
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* object : stage.world.find_all_with_tag("ShotsPlayer01")) found.push_back(object);
    return found;
  }

  game::testing::PlayerTestWorld stage;
};

TEST_F(GunsTest, TheSoldierStartsWithTheRifleUnderItsGunHolder) {
  ASSERT_NE(gun(), nullptr);
  EXPECT_EQ(gun()->name(), "GunPlayer_Light");
  EXPECT_EQ(gun()->parent()->name(), "GunHolder");
  EXPECT_EQ(stage.world.resolve(game::WP_Manager::_GunHolder), gun()->parent());
}

// The rifle's interval falls between ten and eleven frames: ten frames make 0.167 s and bring no
// shot, eleven make 0.183 s and bring one.
TEST_F(GunsTest, TheRifleFiresEveryElevenFramesEmptiesItsClipThenReloadsForPointEightFiveSeconds) {
  stage.hold_pad(0.5f);
  stage.frames(10);
  EXPECT_EQ(bullets(), 0);
  stage.frames(1);
  EXPECT_EQ(bullets(), 1);
  EXPECT_EQ(stage.count_named("FlareLight_Blue(Clone)"), 1);
  // Fifteen more intervals of eleven frames bring the count to sixteen, which is the whole clip.
  stage.frames(15 * 11);
  EXPECT_EQ(bullets(), 16);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 0.0f);
  EXPECT_FALSE(gun()->get<Guns_Behaviour>()->_FiringEnabled);

  // Lifting the finger does not pause the reload, which counts from the frame of the sixteenth
  // shot: still empty at 0.8 s, full again by 0.9 s.
  stage.release_pad();
  // The shot's own frame has already counted one step, so 47 more make 48 steps, or 0.8 s, and the
  // next 6 make 54, or 0.9 s. The two checks stand on either side of 0.85 s.
  stage.frames(47);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 0.0f);
  stage.frames(6);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 16.0f);
  EXPECT_TRUE(gun()->get<Guns_Behaviour>()->_FiringEnabled);
  stage.hold_pad(0.5f);
  // A full interval is needed again after the reload. The first bullet is under four seconds old
  // here, so all seventeen are still there to be counted.
  stage.frames(11);
  EXPECT_EQ(bullets(), 17);
}

// Six held frames and four more make ten, one short of a shot. Had the release cleared the
// counter, the eleventh held frame would bring nothing; had it kept running, the shot would have
// come early.
TEST_F(GunsTest, TheRifleCountsOnlyHeldTimeAndKeepsItAcrossAReleaseForTheNextShot) {
  stage.hold_pad(0.5f);
  stage.frames(6);
  stage.release_pad();
  stage.frames(30);  // released: the counter stands still
  stage.hold_pad(0.5f);
  stage.frames(4);
  EXPECT_EQ(bullets(), 0);
  stage.frames(1);  // 11 held frames in all
  EXPECT_EQ(bullets(), 1);
}

TEST_F(GunsTest, TheSixteenthShotStopsTheRifleAndStartsTheReloadInTheSameFrame) {
  stage.hold_pad(0.5f);
  stage.frames(16 * 11);
  ASSERT_EQ(bullets(), 16);
  const Guns_Behaviour& rifle = *gun()->get<Guns_Behaviour>();
  EXPECT_FALSE(rifle._FiringEnabled);
  // One step on the counter, not zero, shows that the reload begins counting within the frame that
  // empties the clip.
  EXPECT_NEAR(rifle._ReloadCounter, game::testing::kStep, 1e-6f);
}

// The bullet's width grows with power above the starting 20, up to 150.
struct PowerCase {
  int power;
  float width;
};

// GoogleTest finds this by argument type when it prints a parameter, so it must stay in the same
// namespace as the struct.
void PrintTo(const PowerCase& c, std::ostream* out) { *out << "power " << c.power; }

// Adds only the parameter interface, because GunsTest already derives from the Test base.
// TestWithParam would bring in that base a second time.
class GunsPowerTest : public GunsTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(GunsPowerTest, EveryBulletCarriesThePowerAndFliesAheadFasterWithIt) {
  // Set before the pad is held, since the bullet takes its power, speed and width when it is
  // fired. At power 20 the speed is 105.
  Player_Manager::Power = GetParam().power;
  stage.hold_pad(0.5f);
  stage.frames(11);
  const std::vector<engine::SceneObject*> shots = live_bullets();
  ASSERT_EQ(shots.size(), 1u);
  const game::Shot& shot = *shots[0]->get<game::Shot>();
  EXPECT_EQ(shot.Power, GetParam().power);
  EXPECT_FLOAT_EQ(shot.speed, static_cast<float>(GetParam().power) + 85.0f);
  EXPECT_NEAR(shots[0]->local_scale().x, GetParam().width, 1e-3f);
  EXPECT_FLOAT_EQ(shots[0]->local_scale().y, 100.0f);
  EXPECT_NEAR(shots[0]->local_scale().z, GetParam().width, 1e-3f);
  stage.frames(1);  // the bullet's start step gives it its velocity, ahead along -x
  const glm::vec3 velocity = shots[0]->get<engine::RigidBody>()->velocity;
  EXPECT_NEAR(velocity.x, -shot.speed, 1e-3f);
  EXPECT_NEAR(velocity.z, 0.0f, 1e-3f);
}

// The widths fit 60 plus 1.3 for each point above 20: power 25 gives 66.5, while 90 would give 151
// and is held at 150. The last case lies far beyond the cap.
INSTANTIATE_TEST_SUITE_P(Powers, GunsPowerTest,
                         ::testing::Values(PowerCase{20, 60.0f}, PowerCase{25, 66.5f}, PowerCase{90, 150.0f},
                                           PowerCase{200, 150.0f}));

TEST_F(GunsTest, DoubleShootingAddsASecondBulletTurnedTwoDegrees) {
  Player_Manager::DoubleShootingIsActive = true;
  stage.hold_pad(0.5f);
  stage.frames(11);
  const std::vector<engine::SceneObject*> shots = live_bullets();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 15.0f);  // one round for both
  // The difference is signed, so the list must give the turned bullet second.
  EXPECT_NEAR(shots[1]->euler().y - shots[0]->euler().y, 2.0f, 1e-3f);
}

TEST_F(GunsTest, TheMachineGunBurnsGoldEvenWhenNotFiringAndGivesBackTheRifleWithAFullClip) {
  // A part-used clip, so that the 16 at the end can only come from a refill.
  Guns_Behaviour::GunAmmo = 5.0f;
  Player_Manager::GoldInt_Current = 1000.0f;
  Player_Manager::MachineGunIsRunning = true;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  stage.frames(1);
  ASSERT_NE(gun(), nullptr);
  EXPECT_EQ(gun()->name(), "GunPlayer_Middle(Clone)");
  EXPECT_EQ(stage.world.find_all_with_tag("PlayerGun").size(), 1u);

  stage.seconds(5.0f);
  // Gold burns at 100 a second. The single frame above and these five seconds take about 501.7,
  // leaving 498.3.
  EXPECT_NEAR(Player_Manager::GoldInt_Current, 1000.0f - 100.0f * 5.0f - 100.0f / 60.0f, 0.5f);
  EXPECT_EQ(bullets(), 0);
  // This brings the burn past ten seconds, enough to use up all 1000. The returning rifle is a
  // fresh copy, hence the Clone in its name.
  stage.seconds(5.1f);
  ASSERT_NE(gun(), nullptr);
  EXPECT_EQ(gun()->name(), "GunPlayer_Light(Clone)");
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);
  EXPECT_FALSE(Player_Manager::MachineGunIsRunning);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 16.0f);
}

// Three shots leave 13 of 16 rounds. The pad stays held through the swap, so the bullets beyond
// the third come from the machine gun while the rifle's count stands still.
TEST_F(GunsTest, ASwapToTheMachineGunLeavesTheClipAsItWas) {
  stage.hold_pad(0.5f);
  stage.frames(3 * 11);
  ASSERT_EQ(Guns_Behaviour::GunAmmo, 13.0f);
  Player_Manager::GoldInt_Current = 1000.0f;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  stage.frames(30);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 13.0f);
  EXPECT_GT(bullets(), 3);
}

TEST_F(GunsTest, GoldGatheredDuringTheMachineGunLengthensItsRun) {
  Player_Manager::GoldInt_Current = 1000.0f;
  Player_Manager::MachineGunIsRunning = true;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  stage.frames(1);
  stage.seconds(5.0f);
  // About 498 gold is left here, enough for just under five seconds. The extra 100 adds one more,
  // so the gun still runs after 5.5 s and is gone after 6.1 s.
  engine::start_routine_on(stage.player, &Player_Manager::GoldCollectedIEnumerator, 100);
  stage.seconds(5.5f);
  EXPECT_EQ(gun()->name(), "GunPlayer_Middle(Clone)");
  stage.seconds(0.6f);
  EXPECT_EQ(gun()->name(), "GunPlayer_Light(Clone)");
}

TEST_F(GunsTest, ARifleSwapDuringTheMachineGunEmptiesTheGoldAndEndsTheRun) {
  Player_Manager::GoldInt_Current = 1000.0f;
  Player_Manager::MachineGunIsRunning = true;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  // Two seconds burn only about 200 gold, so the zero checked below comes from the swap and not
  // from the burn.
  stage.seconds(2.0f);
  game::WP_Manager::Set_Rifle_AsCurrentGun();  // as a gate's fall does
  stage.frames(1);
  EXPECT_EQ(gun()->name(), "GunPlayer_Light(Clone)");
  EXPECT_EQ(stage.world.find_all_with_tag("PlayerGun").size(), 1u);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);
  EXPECT_FALSE(Player_Manager::MachineGunIsRunning);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 16.0f);
}

// Only the fortress moves the camera for a swap, and only the rifle's swap logs it.
struct SwapLogCase {
  int stage_index;
  bool to_rifle;
  bool logs_rifle_effect;
};

void PrintTo(const SwapLogCase& c, std::ostream* out) {
  *out << "stage " << c.stage_index << (c.to_rifle ? " to the rifle" : " to the machine gun");
}

class GunsSwapLogTest : public GunsTest, public ::testing::WithParamInterface<SwapLogCase> {};

TEST_P(GunsSwapLogTest, OnlyTheFortressRifleSwapLogsTheCameraRifleEffect) {
  ST_Manager::CurrentStageBuildIndex = GetParam().stage_index;
  CapturedLog log;
  if (GetParam().to_rifle) {
    game::WP_Manager::Set_Rifle_AsCurrentGun();
  } else {
    game::WP_Manager::Set_Machinegun_AsCurrentGun();
  }
  // Counts matching lines instead of looking for one, so an effect logged twice would fail too.
  int logged = 0;
  for (const std::string& line : log.lines) logged += line == "Camera Rifle effect" ? 1 : 0;
  EXPECT_EQ(logged, GetParam().logs_rifle_effect ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Swaps, GunsSwapLogTest,
                         ::testing::Values(SwapLogCase{1, true, false}, SwapLogCase{1, false, false},
                                           SwapLogCase{game::Tarvo_GameManager::FortressStageIndex, true, true},
                                           SwapLogCase{game::Tarvo_GameManager::FortressStageIndex, false, false}));

TEST_F(GunsTest, ABulletFliesOnThroughAnObstacleWithAHitFlashAndGoesAfterSixSeconds) {
  const engine::SceneObject& soldier = *stage.world.resolve(ST_Manager::Player01);
  engine::SceneObject& obstacle = stage.world.create_object("Obstacle_Hedgehogs");
  obstacle.set_tag("Obstacle");
  // Eight units ahead on the bullet's path along -x. At 105 units a second the bullet covers that
  // in about five frames, well within the twenty watched below.
  obstacle.set_position(soldier.position() + glm::vec3(-8.0f, 3.4f, 0.0f));
  obstacle.add<engine::TriggerVolume>();
  stage.hold_pad(0.5f);
  stage.frames(11);
  stage.release_pad();
  int flashes = 0;
  for (int frame = 0; frame < 20; ++frame) {
    stage.frames(1);
    // Keeps the highest count seen, because a flash may be gone again before the loop ends.
    flashes = std::max(flashes, stage.count_named("FlareLight_BulletHit(Clone)"));
  }
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(bullets(), 1) << "the bullet flies on";
  // With the twenty frames above, the bullet is about 5.8 s old here and about 6.1 s after the
  // next wait, on either side of its six seconds.
  stage.seconds(5.5f);
  EXPECT_EQ(bullets(), 1);
  stage.seconds(0.3f);
  EXPECT_EQ(bullets(), 0);
}

TEST_F(GunsTest, TheMachineGunFiresEverySevenFramesWithoutAClip) {
  Player_Manager::GoldInt_Current = 1000.0f;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  stage.frames(1);
  stage.hold_pad(0.5f);
  // Twenty shots are more than a rifle clip holds, and the 2.3 s they take burn far less than the
  // 1000 gold, so no swap back can disturb the count.
  stage.frames(7 * 20);
  EXPECT_EQ(bullets(), 20);
  EXPECT_EQ(Guns_Behaviour::GunAmmo, 16.0f);
}

TEST_F(GunsTest, WithoutASoldierTheGunsStayAsTheyAre) {
  stage.world.remove(*stage.world.resolve(game::ST_Manager::Player01));
  stage.frames(1);
  Player_Manager::GoldInt_Current = 400.0f;
  game::WP_Manager::Set_Machinegun_AsCurrentGun();
  // With a soldier present this swap would empty the gold, so the untouched 400 shows that it
  // stopped before changing anything.
  game::WP_Manager::Set_Rifle_AsCurrentGun();
  stage.frames(1);
  EXPECT_EQ(gun(), nullptr);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 400.0f);
}

}  // namespace
