// The player's state: adrenaline with its bands, overlay and death; gold and the machine gun;
// double shooting; the hit combo, the grenade loader and the hits achievement; power; the
// pulsing ready sign.
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/start_routine_on.h"
#include "game/player/MachinegunGrenade_Ready_Signs_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/ui/RTScaleUpAndDown_Behaviour.h"
#include "player_test_world.h"

namespace {

using game::Player_Manager;
using game::ST_Manager;

// The adrenaline handle's resting colours. The tests see the first at 150 and above, the second at
// 100 and 51, and the last from 50 down. They are compared exactly, so a change of shade in the
// game must be made here too.
const engine::Color kFull{0.627f, 0.627f, 1.0f, 1.0f};
const engine::Color kMid{1.0f, 0.5f, 0.0f, 1.0f};
const engine::Color kLow{1.0f, 0.0f, 0.0f, 1.0f};

// Drives the player's routines directly, with no shells or pickups in the world. A routine runs
// its first part as soon as it is started, so a test can check the flash at once and then wait
// 0.15 s to see the resting state.
class PlayerStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The overlay template, so its copy can be seen coming and going.
    game::RS_Manager::LowHealthUI = stage.world.create_template("LowHealthUI").id();
    // An x other than zero, so that the respawn position recorded at death can be told from an
    // unset one.
    soldier = stage.place_soldier(-40.0f).id();
    stage.frames(1);
  }

  // The change is signed: damage is passed as a negative number.
  void hit(float change) { engine::start_routine_on(stage.player, &Player_Manager::PlayerHitIEnumerator, change); }
  void gain(float change) { stage.player->ArenalineBoxCollectedCoroutine(change); }
  void gold(int amount) { engine::start_routine_on(stage.player, &Player_Manager::GoldCollectedIEnumerator, amount); }
  // Copies carry the Clone suffix, so the template made in SetUp is not counted.
  int overlays() const { return stage.count_named("LowHealthUI(Clone)"); }
  engine::Color band() const { return stage.handle_color("AdrenalineBarHandle"); }
  engine::SceneObject* gun() const { return stage.world.find_with_tag("PlayerGun"); }
  // No time passes between these hits, so they all fall into one combo, and also extend one that
  // is already open.
  void hits(int n) {
    for (int i = 0; i < n; ++i) stage.player->NewHit();
  }

  game::testing::PlayerTestWorld stage;
  engine::ObjectId soldier;
};

TEST_F(PlayerStateTest, FourShellsFromTwoHundredPassEveryBandAndTheLastOneKills) {
  struct Expected {
    float adrenaline;
    engine::Color band;
    bool low;
  };
  // Starting from 200, each hit takes 50. The values land on 100 and 50 themselves, which fixes
  // the side each boundary belongs to: 100 is already the middle band and 50 is already low.
  const std::vector<Expected> after_each = {
      {150.0f, kFull, false}, {100.0f, kMid, false}, {50.0f, kLow, true}, {0.0f, kLow, true}};
  for (const Expected& expected : after_each) {
    // Checked before each hit, so a death that came before the fourth one would stop the test
    // here.
    ASSERT_TRUE(stage.world.alive(soldier));
    hit(-50.0f);
    EXPECT_EQ(band(), kLow) << "the handle flashes red on a hit";
    // Outlasts the tenth of a second of the flash, after which the handle takes the colour of its
    // band.
    stage.seconds(0.15f);
    EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, expected.adrenaline);
    EXPECT_EQ(band(), expected.band) << "at " << expected.adrenaline;
    EXPECT_EQ(ST_Manager::PlayerIsLowOnHealth, expected.low) << "at " << expected.adrenaline;
    // The low-health overlay shows from 50 down and goes with the soldier at 0.
    EXPECT_EQ(overlays(), expected.low && expected.adrenaline > 0.0f ? 1 : 0) << "at " << expected.adrenaline;
    // The bar is drawn against the limit of 250, so 150 gives 0.6.
    EXPECT_NEAR(stage.part<engine::Scrollbar>("AdrenalineBar").size(), expected.adrenaline / 250.0f, 1e-5f);
  }
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);
  EXPECT_FALSE(stage.world.alive(soldier));
  // Death stores the place where the soldier fell, which is where SetUp put it.
  EXPECT_FLOAT_EQ(stage.world.find("00_STAGE_MANAGERS")->get<ST_Manager>()->xPos_PlayerRespawn, -40.0f);
  EXPECT_FALSE(stage.part<engine::Button>("PauseButton").enabled());

  // Hits after death take the adrenaline no lower and do not kill again.
  hit(-10.0f);
  stage.seconds(0.15f);
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 0.0f);
}

// The low-health state begins at 50 and ends only above 51. Its overlay is not built yet, and
// until it can go again it is not put on the screen at all.
TEST_F(PlayerStateTest, LowHealthBeginsAtFiftyAndEndsOnlyAboveFiftyOne) {
  Player_Manager::AdrenalineFloat = 60.0f;
  hit(-10.0f);
  stage.seconds(0.15f);
  EXPECT_TRUE(ST_Manager::PlayerIsLowOnHealth);
  gain(1.0f);  // 51: between the two thresholds nothing changes
  stage.seconds(0.15f);
  EXPECT_TRUE(ST_Manager::PlayerIsLowOnHealth);
  // The colour follows the value alone and has already left red at 51, while the low-health state
  // holds on until the value is above 51.
  EXPECT_EQ(band(), kMid);
  hit(-1.0f);  // 50 again: still low, and still one overlay
  stage.seconds(0.15f);
  EXPECT_TRUE(ST_Manager::PlayerIsLowOnHealth);
  // Falling to 50 again while still low must not add a second overlay on top of the first.
  EXPECT_EQ(overlays(), 1);
  gain(10.0f);  // 60
  stage.seconds(0.15f);
  EXPECT_FALSE(ST_Manager::PlayerIsLowOnHealth);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(PlayerStateTest, AGainStopsAtTheLimitAndFlashesTheHandleWhite) {
  Player_Manager::AdrenalineFloat = 245.0f;
  // 245 and 10 would make 255; the value is held at 250 at once, before any frame has run.
  gain(10.0f);
  EXPECT_EQ(band(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(Player_Manager::AdrenalineFloat, 250.0f);
  stage.seconds(0.15f);
  EXPECT_EQ(band(), kFull);
}

TEST_F(PlayerStateTest, TheTenthGoldPickupLandsOnExactlyAThousandAndSwitchesOnTheMachineGun) {
  for (int pickup = 1; pickup <= 9; ++pickup) {
    gold(100);
    // Lets the flash of one pickup end before the next begins.
    stage.seconds(0.15f);
  }
  EXPECT_EQ(gun()->name(), "GunPlayer_Light");
  EXPECT_EQ(stage.part<engine::Text>("GoldText").text, "900");
  gold(100);
  stage.frames(1);
  EXPECT_TRUE(Player_Manager::MachineGunIsRunning);
  EXPECT_EQ(gun()->name(), "GunPlayer_Middle(Clone)");
  // The text keeps the total written by the pickup, while the stored gold has already begun to
  // burn.
  EXPECT_EQ(stage.part<engine::Text>("GoldText").text, "1000");
  // The machine gun has burnt its first frame's gold, and the bar shows what is left.
  EXPECT_LT(Player_Manager::GoldInt_Current, 1000.0f);
  EXPECT_NEAR(stage.part<engine::Scrollbar>("GoldScrollbar").size(), Player_Manager::GoldInt_Current / 1500.0f, 1e-5f);
}

TEST_F(PlayerStateTest, ANewStageStartsWithTheRifleEvenIfTheLastEndedWithTheMachineGun) {
  Player_Manager::MachineGunIsRunning = true;  // the soldier fell, or the stage ended, mid-burst
  Player_Manager::_start_GoldParameters();
  EXPECT_FALSE(Player_Manager::MachineGunIsRunning);
  gold(100);
  stage.seconds(0.15f);
  // The handle rests yellow with the rifle and white with the machine gun, so its colour shows
  // which state the pickup found.
  EXPECT_EQ(stage.handle_color("GoldHandle"), (engine::Color{1.0f, 1.0f, 0.0f, 1.0f})) << "the rifle's yellow";
}

TEST_F(PlayerStateTest, AGoldPickupFlashesTheTextAndTheHandleForATenthOfASecond) {
  const engine::Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  for (bool machine_gun : {false, true}) {
    Player_Manager::MachineGunIsRunning = machine_gun;
    // Set again on each pass, since the first leaves 300. The sum stays far from 1000, so no gun
    // is swapped during the test.
    Player_Manager::GoldInt_Current = 200.0f;
    gold(100);
    const engine::Text& text = stage.part<engine::Text>("GoldText");
    EXPECT_EQ(text.color, yellow);
    EXPECT_EQ(text.max_size, 50);
    EXPECT_EQ(stage.handle_color("GoldHandle"), white);
    stage.seconds(0.15f);
    EXPECT_EQ(text.color, white);
    EXPECT_EQ(text.max_size, 40);
    // With the machine gun the resting white is the same as the flash, so there only the text
    // shows that a flash took place.
    EXPECT_EQ(stage.handle_color("GoldHandle"), machine_gun ? white : yellow) << "machine gun " << machine_gun;
  }
}

TEST_F(PlayerStateTest, GoldLandingAnywhereButExactlyAThousandLeavesTheRifle) {
  // The sums are 999.5, 1050 and 1100. The switch needs exactly 1000 and is no threshold, so gold
  // that steps over that value does not start the machine gun.
  for (float before : {899.5f, 950.0f, 1000.0f}) {
    Player_Manager::GoldInt_Current = before;
    gold(100);
    stage.seconds(0.15f);
    EXPECT_FALSE(Player_Manager::MachineGunIsRunning) << "from " << before;
    EXPECT_EQ(gun()->name(), "GunPlayer_Light") << "from " << before;
  }
}

TEST_F(PlayerStateTest, TheGoldBarHoldsFifteenHundredButTheTextShowsWhatCameBeforeTheCap) {
  Player_Manager::GoldInt_Current = 1450.0f;
  gold(100);
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 1500.0f);
  // 1450 and 100 make 1550, which goes to the text before the stored value is cut to 1500.
  EXPECT_EQ(stage.part<engine::Text>("GoldText").text, "1550");
}

TEST_F(PlayerStateTest, GoldReachingAThousandAfterTheSoldierFellSwapsNoGun) {
  // One pickup short of 1000, so the missing soldier is all that holds back the swap.
  Player_Manager::GoldInt_Current = 900.0f;
  stage.world.remove(*stage.world.resolve(soldier));
  // The soldier is removed directly and not by a hit, so the test sets the flag itself.
  ST_Manager::Player01IsOnStage = false;
  stage.frames(1);
  gold(100);
  stage.seconds(0.15f);
  EXPECT_FALSE(Player_Manager::MachineGunIsRunning);
  EXPECT_EQ(gun(), nullptr);
}

TEST_F(PlayerStateTest, DoubleShootingLastsTwentySecondsOfShownDisplayAndAPickupRestartsThem) {
  engine::SceneObject* display = stage.world.resolve(game::UI_Manager::DoubleShoot_UI);
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->active_self());
  // The countdown runs only while the display is active, so a second spent hidden takes nothing
  // from the 20.
  stage.seconds(1.0f);
  EXPECT_FLOAT_EQ(Player_Manager::DoubleShootDuration, 20.0f) << "no countdown while hidden";
  game::Player_Manager::DoubleShootGetsActive();
  EXPECT_TRUE(display->active_self());
  stage.seconds(15.0f);
  EXPECT_NEAR(Player_Manager::DoubleShootDuration, 5.0f, 0.05f);
  // A pickup sets the time back to 20 and does not add to it: the 5 s left are lost.
  game::Player_Manager::DoubleShootGetsActive();
  EXPECT_FLOAT_EQ(Player_Manager::DoubleShootDuration, 20.0f);
  // The two waits end at 19.9 s and 20.1 s, just before and just after the end.
  stage.seconds(19.9f);
  EXPECT_TRUE(Player_Manager::DoubleShootingIsActive);
  stage.seconds(0.2f);
  EXPECT_FALSE(Player_Manager::DoubleShootingIsActive);
  EXPECT_FALSE(display->active_self());
}

TEST_F(PlayerStateTest, HitsLessThanASecondApartMakeOneComboAndASecondWithoutOneEndsIt) {
  // Made before the first hit, because that hit writes the line checked next.
  CapturedLog log;
  stage.player->NewHit();
  EXPECT_EQ(log.lines.front(), "HitsCounter gets active");
  stage.seconds(0.9f);
  stage.player->NewHit();
  EXPECT_EQ(Player_Manager::CurrentHits, 2);
  // The window runs from the latest hit. Once it has passed, the count returns to zero and the
  // next hit opens a new combo, with its own log line.
  stage.seconds(1.1f);
  EXPECT_FALSE(Player_Manager::HitCounterIsCounting);
  EXPECT_EQ(Player_Manager::CurrentHits, 0);
  stage.player->NewHit();
  EXPECT_EQ(Player_Manager::CurrentHits, 1);
  EXPECT_EQ(log.lines.back(), "HitsCounter gets active");
}

TEST_F(PlayerStateTest, TheComboWindowKeepsCountingWhileTheStageIsPausedForATutorial) {
  stage.player->NewHit();
  // Set after the hit, so the window is already open when the stage stops.
  ST_Manager::StageIsRunning = false;
  stage.seconds(1.1f);
  EXPECT_FALSE(Player_Manager::HitCounterIsCounting);
  EXPECT_EQ(Player_Manager::CurrentHits, 0);
}

// Each load flashes the handle yellow, then green; a ready grenade turns it white, shows the
// grenade tutorial in arcade stages only, and a throw turns it yellow again.
class GrenadeReadyTest : public PlayerStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(GrenadeReadyTest, TheHandleShowsTheLoaderAndTheFirstReadyGrenadeStopsArcadeStagesForItsTutorial) {
  const engine::Color loading{0.9f, 0.9f, 0.0f, 1.0f};
  const int stage_index = GetParam();
  ST_Manager::CurrentStageBuildIndex = stage_index;
  // A static that outlives a single case; cleared here so each stage starts with the tutorial
  // still to be shown.
  game::Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = false;
  stage.player->NewHit();
  EXPECT_EQ(stage.handle_color("GrenadeHandle"), loading);
  stage.seconds(0.15f);
  EXPECT_EQ(stage.handle_color("GrenadeHandle"), (engine::Color{0.0f, 0.9f, 0.0f, 1.0f}));
  // With the hit above these make 32, and only 0.15 s has passed, so they belong to the same combo
  // and ready the grenade.
  hits(31);
  ASSERT_TRUE(Player_Manager::GrenadeIsEnabled);
  // Long enough for the green flashes of the last loads to have come due; none may paint over the
  // ready white.
  stage.seconds(0.15f);
  EXPECT_EQ(stage.handle_color("GrenadeHandle"), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "no green after ready";
  const bool arcade = stage_index != game::Tarvo_GameManager::FortressStageIndex;
  EXPECT_EQ(ST_Manager::StageIsRunning, !arcade);
  EXPECT_EQ(stage.count_named("Tutorial_Grenade(Clone)"), arcade ? 1 : 0);
  // Arcade stages were stopped for the tutorial. The test sets them running again itself, without
  // closing it, before the throw.
  ST_Manager::StageIsRunning = true;
  stage.world.find("GrenadeButton")->get<engine::Button>()->click();
  EXPECT_EQ(stage.handle_color("GrenadeHandle"), loading);
  EXPECT_FALSE(ST_Manager::GrenadePointer_isTracking);
  stage.frames(1);
  EXPECT_EQ(stage.count_named("Grenade(Clone)"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, GrenadeReadyTest, ::testing::Values(1, game::Tarvo_GameManager::FortressStageIndex));

TEST_F(PlayerStateTest, TheEndBarrierDisplayFlashesRedForATenthOfASecond) {
  const engine::Color resting{1.0f, 1.0f, 1.0f, 0.7f};
  EXPECT_EQ(stage.handle_color("PlayerEndBarrierUI"), resting);
  // The blink starts with red at once, so the first check needs no frame.
  engine::start_routine_on(stage.player, &Player_Manager::_playerEndBarrier_blinksIE);
  EXPECT_EQ(stage.handle_color("PlayerEndBarrierUI"), kLow);
  stage.seconds(0.15f);
  EXPECT_EQ(stage.handle_color("PlayerEndBarrierUI"), resting);
}

TEST_F(PlayerStateTest, TheThirtySecondHitOfAComboReadiesTheGrenadeAndAThrowEmptiesTheLoader) {
  hits(31);
  EXPECT_FALSE(Player_Manager::GrenadeIsEnabled);
  hits(1);
  EXPECT_TRUE(Player_Manager::GrenadeIsEnabled);
  // The counter keeps this value while the grenade waits. Further hits leave it alone, and the
  // throw sets it to zero.
  EXPECT_NEAR(Player_Manager::_grenadeLoader_Counter, 10.56f, 1e-3f);
  EXPECT_TRUE(ST_Manager::GrenadePointer_isTracking);
  engine::SceneObject& button = *stage.world.find("GrenadeButton");
  // The pulsing component is on the button only while a grenade is ready; the throw takes it off
  // again.
  EXPECT_NE(button.get<game::RTScaleUpAndDown_Behaviour>(), nullptr);
  hits(5);  // a waiting grenade takes no more
  EXPECT_NEAR(Player_Manager::_grenadeLoader_Counter, 10.56f, 1e-3f);

  button.get<engine::Button>()->click();
  EXPECT_FALSE(Player_Manager::GrenadeIsEnabled);
  EXPECT_FLOAT_EQ(Player_Manager::_grenadeLoader_Counter, 0.0f);
  EXPECT_EQ(button.get<game::RTScaleUpAndDown_Behaviour>(), nullptr);
  EXPECT_FLOAT_EQ(stage.part<engine::Scrollbar>("GrenadeScrollbar").size(), 1.0f) << "drawn full until the next hit";
}

TEST_F(PlayerStateTest, AReadyGrenadeCannotBeThrownOnceTheSoldierFell) {
  hits(32);
  ASSERT_TRUE(Player_Manager::GrenadeIsEnabled);
  stage.world.remove(*stage.world.resolve(soldier));
  ST_Manager::Player01IsOnStage = false;
  stage.frames(1);
  stage.world.find("GrenadeButton")->get<engine::Button>()->click();
  // Still enabled after the click, so the grenade was not spent.
  EXPECT_TRUE(Player_Manager::GrenadeIsEnabled);
}

TEST_F(PlayerStateTest, TheHundredthHitOfAComboEarnsTheHitsAchievementOnlyInArcadeStages) {
  auto memory = std::make_unique<engine::MemorySettings>();
  // Taken before the move below. Moving the pointer hands over ownership but leaves the object
  // where it is, so the reference holds until the services are reset.
  engine::MemorySettings& settings = *memory;
  engine::PlatformServices::install(std::move(memory));
  for (int stage_index : {1, game::Tarvo_GameManager::FortressStageIndex}) {
    ST_Manager::CurrentStageBuildIndex = stage_index;
    game::Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available = true;
    // No time passes between the two stages, so the combo would carry on from 100 unless it is
    // cleared by hand.
    Player_Manager::CurrentHits = 0;
    Player_Manager::HitCounterIsCounting = false;
    hits(99);
    EXPECT_EQ(settings.get(game::Tarvo_GameManager::_arcadeAchivementKey(stage_index, 2)), 0);
    hits(1);
    EXPECT_EQ(settings.get(game::Tarvo_GameManager::_arcadeAchivementKey(stage_index, 2)), stage_index == 1 ? 1 : 0)
        << "stage " << stage_index;
  }
  // The services are shared by the whole test program, so the in-memory settings must not stay
  // behind for later tests. The checks above do not return early, so this line is reached even
  // when one fails.
  engine::PlatformServices::reset();
}

TEST_F(PlayerStateTest, PowerGrowsByEachPickupAndANewRunStartsAgainFromTwenty) {
  // Pickups add up: 20 and twice 5 make 30.
  stage.player->PowerCollectedCoroutine(5);
  stage.player->PowerCollectedCoroutine(5);
  EXPECT_EQ(Player_Manager::Power, 30);
  Player_Manager::_starts_PowerParameters();
  EXPECT_EQ(Player_Manager::Power, 20);
}

TEST_F(PlayerStateTest, TheReadySignPulsesFromWhiteToGreenAndBackInASecondEachWay) {
  engine::SceneObject& sign = stage.world.create_object("ReadySign");
  engine::Image& image = sign.add<engine::Image>();
  sign.add<game::MachinegunGrenade_Ready_Signs_Behaviour>();
  stage.frames(1);
  // White and green differ only in red and blue, so red is followed: about 0.5 after half a
  // second, near 0 after one, 0.5 again on the way back and near 1 after two. A frame moves it by
  // about 0.017, which the tolerances allow for.
  stage.seconds(0.5f);
  EXPECT_NEAR(image.color.r, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(image.color.g, 1.0f);
  stage.seconds(0.5f);
  EXPECT_LT(image.color.r, 0.03f);
  stage.seconds(0.5f);
  EXPECT_NEAR(image.color.r, 0.5f, 0.03f);
  stage.seconds(0.5f);
  EXPECT_GT(image.color.r, 0.97f);
}

}  // namespace
