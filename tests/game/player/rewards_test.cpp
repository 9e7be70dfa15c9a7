// Reward pickups through the game's own templates: what each kind gives the soldier and when,
// the tutorials of the first gold and power, the spin and the pulse, and the back trigger.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/player/Rewards_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "tests/game/player/player_test_world.h"

namespace {

using game::Player_Manager;
using game::ST_Manager;
using game::Tarvo_GameManager;

// That is 0.4 seconds. The tests count it from the frame after the pickup, since the contact
// itself takes one frame.
constexpr int kFlightFrames = 24;  // a pop-up's flight at speed 2 and 60 frames a second

// GoogleTest builds a new fixture for each test, and the stage's constructor resets the statics.
// The figures below therefore start from 200 adrenaline, 20 power and no gold, whatever ran
// before.
class RewardsTest : public ::testing::Test {
 protected:
  // Places the soldier and runs one frame, so that its start step is over before a test drops
  // anything on it.
  void SetUp() override {
    soldier = stage.place_soldier().id();
    stage.frames(1);
  }

  // A pickup of the named template where it touches the soldier in the next physics step.
  engine::ObjectId drop(const char* kind) {
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void.
    const engine::SceneObject* pickup = game::RS_Manager::scenario_prefabs_dict[kind].object_template;
    EXPECT_NE(pickup, nullptr) << kind;
    // The place is read from the soldier at the time of the call, so a later drop in the same test
    // still lands on it.
    const glm::vec3 at = stage.world.resolve(soldier)->position() + glm::vec3(0.0f, 1.6f, 0.0f);
    return stage.world.instantiate(*pickup, nullptr, at).id();
  }
  // Looks for the instance by its full name: the key "Gold" searches for "Tutorial_Gold(Clone)".
  bool tutorial_shown(const std::string& key) const {
    return stage.world.find("Tutorial_" + key + "(Clone)") != nullptr;
  }

  game::testing::PlayerTestWorld stage;
  engine::ObjectId soldier;
};

TEST_F(RewardsTest, AnAdrenalineBoxGivesTenAtOnceAndShowsPlusTenOverItself) {
  const engine::ObjectId box = drop("Rewards_AdrenalineBox");
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(box));
  // The starting 200 plus ten, already there after the one frame in which the box disappears.
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 210.0f);
  const engine::SceneObject* plus = stage.world.find("AdrenalinePlusUI(Clone)");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->get<engine::Text>()->text, "+10");
}

TEST_F(RewardsTest, GoldAddsNothingUntilItsPopUpReachesTheGoldDisplayThenExactlyAHundred) {
  const engine::ObjectId gold = drop("Rewards_Gold");
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(gold));
  EXPECT_TRUE(tutorial_shown("Gold")) << "the first gold pickup explains itself";
  // The tutorial has stopped the stage, and nothing in this test starts it again, yet the pop-up
  // below still has to land and pay out.
  EXPECT_FALSE(ST_Manager::StageIsRunning);
  const engine::SceneObject* pop_up = stage.world.find("NumbersPopUpMotion(Clone)");
  ASSERT_NE(pop_up, nullptr);
  EXPECT_EQ(pop_up->parent(), stage.world.find("StageCanvasHealthBarsHolder"));
  EXPECT_EQ(pop_up->child("Text")->get<engine::Text>()->text, "+100");
  // Brackets the landing: after 22 of the 24 flight frames the gold is still 0, and two frames
  // later it is 100. A change to the pop-up's speed moves this window and needs a new
  // kFlightFrames.
  stage.frames(kFlightFrames - 2);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);
  stage.frames(2);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f);
  // Two more seconds, five times the flight, show that the landing pays once and not again on
  // later frames.
  stage.seconds(2.0f);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f);
}

TEST_F(RewardsTest, PowerAddsFiveWhenItsPopUpLandsAfterItsTutorial) {
  drop("Rewards_Power");
  stage.frames(1);
  EXPECT_TRUE(tutorial_shown("Power"));
  EXPECT_TRUE(Tarvo_GameManager::Tutorial_power_isBeenPlayed);
  // Still the starting value: the pickup has been taken, but its five points travel with the
  // pop-up.
  EXPECT_EQ(Player_Manager::Power, 20);
  stage.frames(kFlightFrames);
  EXPECT_EQ(Player_Manager::Power, 25);
}

TEST_F(RewardsTest, TheTutorialsOfGoldAndPowerShowOnceAndNeverInTheFortress) {
  // Set by hand, as if an earlier pickup had already shown the gold tutorial.
  Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
  drop("Rewards_Gold");
  stage.frames(1);
  EXPECT_FALSE(tutorial_shown("Gold"));
  // The power tutorial's own flag stays unset here, so the stage index alone has to hold it back.
  ST_Manager::CurrentStageBuildIndex = Tarvo_GameManager::FortressStageIndex;
  drop("Rewards_Power");
  stage.frames(1);
  EXPECT_FALSE(tutorial_shown("Power"));
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  // Skipping a tutorial must not cost the reward. Gold was dropped one frame before power, so this
  // wait covers both flights.
  stage.frames(kFlightFrames);
  EXPECT_EQ(Player_Manager::Power, 25);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f);
}

TEST_F(RewardsTest, TheMachineGunPickupGivesTheMachineGunWithSevenHundredAndFiftyGoldToBurn) {
  drop("Rewards_MachineGun");
  stage.frames(1);
  const engine::SceneObject* gun = stage.world.find_with_tag("PlayerGun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->name(), "GunPlayer_Middle(Clone)");
  EXPECT_FALSE(Player_Manager::MachineGunIsRunning) << "the pickup does not set it";
  // The tolerance of 2 leaves room for what was burnt in the frame of the pickup.
  EXPECT_NEAR(Player_Manager::GoldInt_Current, 750.0f, 2.0f) << "the machine gun has begun burning it";
  // The weapon announcement slows the game for a while, so the burn is waited for in frames.
  for (int frame = 0; frame < 60 * 60 && Player_Manager::GoldInt_Current > 0.0f; ++frame) stage.frames(1);
  // The loop above gives up after 3600 frames, so gold that never runs out fails the next check
  // instead of hanging the test. This extra frame lets the gun be swapped once the gold is gone.
  stage.frames(1);
  EXPECT_EQ(stage.world.find_with_tag("PlayerGun")->name(), "GunPlayer_Light(Clone)") << "the gold burnt away";
}

TEST_F(RewardsTest, TwoDoubleShootingPickupsFiveSecondsApartGiveTwentyFiveSeconds) {
  drop("Rewards_DoubleShoot");
  stage.frames(1);
  EXPECT_TRUE(Player_Manager::DoubleShootingIsActive);
  stage.seconds(5.0f);
  drop("Rewards_DoubleShoot");
  stage.frames(1);
  // Counted from the first pickup, 1 + 300 + 1 + 1194 frames make about 24.9 seconds, just inside
  // the 25. The 12 frames added below make about 25.1, just past it.
  stage.seconds(19.9f);
  EXPECT_TRUE(Player_Manager::DoubleShootingIsActive);
  stage.seconds(0.2f);
  EXPECT_FALSE(Player_Manager::DoubleShootingIsActive);
}

TEST_F(RewardsTest, APickupOfNoKnownKindGivesNothingAndStaysUntilTheBackTriggerTakesIt) {
  const engine::ObjectId empty = drop("Rewards_Empty");
  // Built by hand with the reward behaviour and a volume, but under a name that matches no kind of
  // reward, so touching the soldier must change nothing.
  engine::SceneObject& dud = stage.world.create_object("Rewards_Dud", nullptr);
  dud.set_position(stage.world.resolve(soldier)->position());
  dud.add<engine::TriggerVolume>();
  dud.add<game::Rewards_Behaviour>();
  const engine::ObjectId dud_id = dud.id();
  // Kept short because Rewards_Empty goes by itself within 0.3 seconds, as the next test shows.
  // Two frames are about 0.03.
  stage.frames(2);
  EXPECT_TRUE(stage.world.alive(empty));
  EXPECT_TRUE(stage.world.alive(dud_id));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 200.0f);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);

  // Laid right on the dud, so that the two volumes overlap in the next physics step.
  engine::SceneObject& back = stage.world.create_object("StageTriggerBack");
  back.set_tag("StageTriggerBack");
  back.set_position(dud.position());
  back.add<engine::TriggerVolume>();
  stage.frames(1);
  EXPECT_FALSE(stage.world.alive(dud_id));
}

TEST_F(RewardsTest, TheEmptyRewardOfAFortressKillGoesByItself) {
  const engine::ObjectId empty = drop("Rewards_Empty");
  // The two waits bracket its life: present after 6 frames, gone after 18.
  stage.seconds(0.1f);
  EXPECT_TRUE(stage.world.alive(empty));
  stage.seconds(0.2f);
  EXPECT_FALSE(stage.world.alive(empty)) << "a kill's empty reward must not pile up on the lane";
}

TEST_F(RewardsTest, APickupSpinsAThirdOfATurnASecondAndPulsesItsColourEveryHalfSecond) {
  // Placed at x -60, far from the soldier at -8.7, so that no contact takes it during the second
  // it is watched.
  engine::SceneObject& power =
      stage.world.instantiate(*game::RS_Manager::scenario_prefabs_dict["Rewards_Power"].object_template, nullptr,
                              glm::vec3(-60.0f, 1.6f, 0.0f));
  auto& renderer = *power.get<engine::MeshRenderer>();
  // Read before the start step, so it is the template's own red, the level the pulse should come
  // back to.
  const float red = renderer.get_color("_Color").r;
  stage.frames(1);  // the start step turns it to a random yaw; the spin starts then
  const float yaw = power.local_euler().y;
  const float red_after_one = renderer.get_color("_Color").r;
  stage.seconds(0.25f);
  // A third of a turn is 120 degrees, so a quarter of a second gives 30.
  EXPECT_NEAR(power.local_euler().y - yaw, 30.0f, 0.01f);
  // The pulse climbs 2.5 in half a second, or 5 a second, which makes 1.25 in a quarter.
  EXPECT_NEAR(renderer.get_color("_Color").r - red_after_one, 1.25f, 0.01f);
  stage.seconds(0.25f);
  // Measured from the red before the first frame, so 31 frames have run instead of 30. One frame
  // is worth about 0.08, which the tolerance of 0.2 covers.
  EXPECT_NEAR(renderer.get_color("_Color").r - red, 2.5f, 0.2f) << "brightest after half a second";
  stage.seconds(0.5f);  // and down again over the next half
  EXPECT_NEAR(renderer.get_color("_Color").r, red, 0.2f);
  // The pulse moves the colour but must leave the alpha at 1.
  EXPECT_FLOAT_EQ(renderer.get_color("_Color").a, 1.0f);
}

}  // namespace
