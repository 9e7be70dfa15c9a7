// The in-stage menus on stage 1 as the program plays it: the soldier runs with the pad held and
// no steering until the enemies wear his adrenaline out, and the arcade down menu opens; the
// pause menu opens from its button, Escape or the window losing focus. Clicks and keys go in
// through the input, as a script or the platform would send them.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/services/platform_services.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/ContinueScrollbar_Behaviour.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

using game::ST_Manager;
using game::Tarvo_GameManager;
using game::UI_Manager;

// Plays stage 1 with scripted and injected input and checks what the menus do to the coins, the
// stage's flags, the time scale and the active scene. The script given to the booted stage keeps
// the soldier running until he falls; tests wait for a menu by its tag, click buttons by name or
// send keys, and step on before looking at the result, since input is acted on in the frames after
// it. Menus come and go with the play, so they are looked up afresh each time and not kept.
constexpr int kFps = 60;

// The movement tutorial's OK, the pad held in the middle, and an OK every half second for the
// panels on the way, through the 70 s that the soldier may take to fall.
std::string held_pad_script() {
  std::ostringstream script;
  script << "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
  // Halves 14 to 139 give clicks from 7 s to 69.5 s. The pad's press has no release in the script,
  // so it stays held throughout.
  for (int half = 14; half < 140; ++half) script << half * 0.5 << " click Ok_Button\n";
  return script.str();
}

class InStageMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::set_sink([](double, std::string_view) {});
  }
  void TearDown() override { engine::Log::set_sink(nullptr); }

  engine::Input& input() { return *stage.world.system<engine::Input>(); }
  // The cast drops any part of a frame: 0.1 s is 6 frames and 2.5 s is 150.
  void seconds(float s) { stage.runner->run_frames(static_cast<int>(s * kFps)); }
  int tagged(const char* tag) { return static_cast<int>(stage.world.find_all_with_tag(tag).size()); }
  std::string coins_label() {
    const auto* label = game::part_of<engine::Text>(game::found_by_name("ArcadeCoins_UI"));
    // The marker keeps a missing label apart from an empty one in a failure message.
    return label ? label->text : "<none>";
  }
  game::ContinueScrollbar_Behaviour* bar() {
    return game::part_of<game::ContinueScrollbar_Behaviour>(game::found_by_name("ContinueScrollbar"));
  }
  // Runs until the arcade down menu is up (at most 70 s of play).
  bool runs_until_down_menu() {
    // Steps single frames so that it stops on the very frame the menu appears; the tests count the
    // ten-second countdown from there. Both a timeout and more than one menu give false.
    for (int frame = 0; frame < 70 * kFps && tagged("PlayerDownMenu") == 0; ++frame) stage.runner->run_frames(1);
    return tagged("PlayerDownMenu") == 1;
  }

  // Built with the fixture, before SetUp runs, so a failed boot can only be reported later: each
  // test asserts booted before anything else.
  game::testing::BootedStage stage{1, held_pad_script()};
};

TEST_F(InStageMenus, ContinueTakesOneCoinPlacesOneSoldierAndStoresTheCount) {
  ASSERT_TRUE(stage.booted);
  ASSERT_TRUE(runs_until_down_menu());
  EXPECT_EQ(coins_label(), "3");
  EXPECT_EQ(engine::PlatformServices::settings().get("ArcadeCoins"), 0) << "a new run's coins are in hand";
  EXPECT_FALSE(ST_Manager::Player01IsOnStage);

  input().click("ContinueButton");
  seconds(0.2f);
  input().click("ContinueButton");  // during the fade: ignored
  seconds(2.0f);
  // 3 - 1 = 2: had the second click counted as well, one coin would be left.
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 2);
  EXPECT_EQ(engine::PlatformServices::settings().get("ArcadeCoins"), 2);
  EXPECT_EQ(tagged("Player01"), 1);
  EXPECT_TRUE(ST_Manager::Player01IsOnStage);
  EXPECT_TRUE(ST_Manager::StageIsRunning);
  EXPECT_EQ(tagged("PlayerDownMenu"), 0) << "the menu fades out in about a second";
}

TEST_F(InStageMenus, WithoutCoinsContinueDoesNothingUntilAClaimGivesThree) {
  ASSERT_TRUE(stage.booted);
  ASSERT_TRUE(runs_until_down_menu());
  Tarvo_GameManager::ArcadeCoins = 0;
  input().click("ContinueButton");
  seconds(2.0f);
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 0);
  EXPECT_EQ(tagged("Player01"), 0);
  EXPECT_EQ(tagged("PlayerDownMenu"), 1);

  // With the 2 s above, about 7 of the countdown's ten seconds are gone, so a counter above 0.95
  // after the claim can only come from a refill.
  seconds(5.0f);
  input().click("ClaimButton");
  seconds(0.1f);
  EXPECT_EQ(coins_label(), "3");
  EXPECT_EQ(engine::PlatformServices::settings().get("ArcadeCoins"), 3);
  ASSERT_NE(bar(), nullptr);
  EXPECT_GT(bar()->_counter, 0.95f) << "a claim fills the countdown again";
  input().click("ClaimButton");
  seconds(0.1f);
  EXPECT_EQ(coins_label(), "6");

  input().click("ContinueButton");
  seconds(2.0f);
  // Two claims of three make 6, and the continue takes one.
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 5);
  EXPECT_EQ(tagged("Player01"), 1);
}

TEST_F(InStageMenus, TheCountdownQuitsToTheMainScreenUnlessAContinueStoppedIt) {
  ASSERT_TRUE(stage.booted);
  ASSERT_TRUE(runs_until_down_menu());
  seconds(9.5f);
  ASSERT_NE(bar(), nullptr);
  ASSERT_GT(bar()->_counter, 0.0f);
  input().click("ContinueButton");  // under a second left
  // This goes well past the tenth second, when the countdown would have run out. Still being in
  // scene 1 shows that the continue stopped it and did not merely come first.
  seconds(4.0f);
  EXPECT_EQ(stage.world.active_scene_index(), 1);
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 2);
  EXPECT_EQ(tagged("Player01"), 1);
}

TEST(InStageMenusCountdown, RunningOutQuitsToSceneZero) {
  engine::Log::set_sink([](double, std::string_view) {});
  {
    game::testing::BootedStage stage(1, held_pad_script());
    ASSERT_TRUE(stage.booted);
    int frame = 0;
    for (; frame < 70 * kFps && stage.world.find_all_with_tag("PlayerDownMenu").empty(); ++frame) {
      stage.runner->run_frames(1);
    }
    // The loop also ends at its limit, so this tells a menu that opened from one that never did.
    ASSERT_LT(frame, 70 * kFps);
    stage.runner->run_frames(9 * kFps);
    EXPECT_EQ(stage.world.find_all_with_tag("PlayerDownMenu").size(), 1u) << "ten seconds to choose";
    // 9 + 1.5 = 10.5 s: just past the countdown, the menu is gone. The scene change is given 3 s
    // more.
    stage.runner->run_frames(int(1.5 * kFps));
    EXPECT_TRUE(stage.world.find_all_with_tag("PlayerDownMenu").empty());
    stage.runner->run_frames(3 * kFps);
    EXPECT_EQ(stage.world.active_scene_index(), 0);
  }
  engine::Log::set_sink(nullptr);
}

TEST_F(InStageMenus, EscapeAndThePauseButtonOpenOnePauseMenuThatFreezesTheStage) {
  ASSERT_TRUE(stage.booted);
  seconds(20.5f);
  input().key("Escape");
  seconds(0.1f);
  input().click("PauseButton");  // already open: nothing more
  seconds(0.1f);
  EXPECT_EQ(tagged("PauseMenu"), 1);
  EXPECT_TRUE(UI_Manager::PauseMenuIsOpened);
  EXPECT_EQ(stage.world.time_scale(), 0.0f);
  EXPECT_FALSE(game::ScreenController_Manager::_buttonIsAvailable);
  const double frozen = stage.world.time().time;
  // The runner still makes 180 frames here, but at a time scale of 0 they add nothing to game
  // time, so an exact comparison is right.
  seconds(3.0f);
  EXPECT_EQ(stage.world.time().time, frozen) << "waits and bullets run on game time";

  input().key("Escape");
  seconds(0.1f);
  EXPECT_EQ(tagged("PauseMenu"), 0);
  EXPECT_EQ(stage.world.time_scale(), 1.0f);
  EXPECT_TRUE(game::ScreenController_Manager::_buttonIsAvailable);

  input().key("FocusLost");
  seconds(0.1f);
  EXPECT_EQ(tagged("PauseMenu"), 1);
  input().click("ResumeButton");
  seconds(0.1f);
  EXPECT_EQ(tagged("PauseMenu"), 0);
  EXPECT_FALSE(UI_Manager::PauseMenuIsOpened);
}

TEST_F(InStageMenus, ResumingLeavesTheCameraHeldOnlyWhileAGateHoldsIt) {
  ASSERT_TRUE(stage.booted);
  seconds(7.0f);
  struct Case {
    bool gate, blocker_hit, camera_moves;
  };
  // Only the gate and the hit blocker together hold the camera. The second case, a gate whose
  // blocker has not been hit, must let it move again like the third, which has no gate.
  for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, false, true}}) {
    input().key("Escape");
    seconds(0.1f);
    EXPECT_FALSE(ST_Manager::CameraIsMoving);
    // The flags are set while the menu is open because the resume decides by their values at that
    // moment; a single frame after the click then leaves the stage little time to change them
    // itself.
    ST_Manager::GateIsOnStage = c.gate;
    ST_Manager::CamBlockIsBeenHit = c.blocker_hit;
    input().click("ResumeButton");
    stage.runner->run_frames(1);
    EXPECT_EQ(ST_Manager::CameraIsMoving, c.camera_moves) << c.gate << c.blocker_hit;
  }
}

TEST_F(InStageMenus, RetryReloadsTheStageAndQuitGoesToTheMainScreenFromThePause) {
  ASSERT_TRUE(stage.booted);
  seconds(20.0f);
  input().click("PauseButton");
  seconds(0.1f);
  input().click("RetryStageButton");
  seconds(2.5f);
  EXPECT_EQ(stage.world.active_scene_index(), 1);
  EXPECT_EQ(tagged("PauseMenu"), 0);
  // The flag is static, so loading the scene again does not clear it by itself; the retry has to
  // end with it false.
  EXPECT_FALSE(UI_Manager::PauseMenuIsOpened);
  EXPECT_LT(stage.world.find_all_with_tag("ShotsPlayer01").size(), 3u) << "the stage starts afresh";

  seconds(1.0f);
  input().key("Escape");
  seconds(0.1f);
  input().click("QuitButton");
  seconds(2.5f);
  // Both the retry and the quit are clicked while the time scale is 0, so the way to the next
  // scene must not wait on frozen game time.
  EXPECT_EQ(stage.world.active_scene_index(), 0);
}

TEST_F(InStageMenus, AfterTheSoldierFallsEscapeNoLongerPauses) {
  ASSERT_TRUE(stage.booted);
  ASSERT_TRUE(runs_until_down_menu());
  input().key("Escape");
  input().key("FocusLost");
  seconds(0.1f);
  EXPECT_EQ(tagged("PauseMenu"), 0);
  EXPECT_FALSE(UI_Manager::PauseMenuIsOpened);
}

TEST_F(InStageMenus, TheFortressDownMenuContinuesAtOnceAndTheNewRecordMenuShowsItsText) {
  ASSERT_TRUE(stage.booted);
  auto* ui = game::part_of<UI_Manager>(game::found_by_name("00_STAGE_MANAGERS"));
  ASSERT_NE(ui, nullptr);
  ui->PlayerDown_Fortress_MenuOpens();
  // 1.9 s and then 0.2 s more bracket the two-second delay: no menu at 1.9 s, one at 2.1 s. The
  // method is called directly, so no soldier has to fall.
  seconds(1.9f);
  EXPECT_EQ(tagged("PlayerDownMenu"), 0) << "shown two seconds after the fall";
  seconds(0.2f);
  EXPECT_EQ(tagged("PlayerDownMenu"), 1);
  input().click("ContinueButton");
  seconds(0.1f);
  EXPECT_EQ(tagged("PlayerDownMenu"), 0);

  ui->NewRecord("NEW RECORD\n12 WAVES");
  seconds(0.1f);
  const engine::SceneObject* menu = stage.world.find("NewRecord(Clone)");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->child("Text"), nullptr);
  EXPECT_EQ(menu->child("Text")->get<engine::Text>()->text, "NEW RECORD\n12 WAVES");
  input().click("RetryButton");
  seconds(2.5f);
  EXPECT_EQ(stage.world.active_scene_index(), 1);
  // Scene 1 was active before the retry as well, so the index alone proves little; the missing
  // menu is the sign that the stage was loaded again.
  EXPECT_EQ(stage.world.find("NewRecord(Clone)"), nullptr);
}

TEST_F(InStageMenus, InTheFortressTheRunOutCountdownEndsTheGameThereInsteadOfQuitting) {
  ASSERT_TRUE(stage.booted);
  ASSERT_TRUE(runs_until_down_menu());
  // Only the index is changed; the scene loaded is still stage 1. That is enough to make the
  // countdown take its fortress branch.
  ST_Manager::CurrentStageBuildIndex = Tarvo_GameManager::FortressStageIndex;
  seconds(11.0f);
  EXPECT_EQ(tagged("PlayerDownMenu"), 0);
  // In all 14 s have passed since the menu opened, longer than the 13.5 s after which the ordinary
  // countdown test finds scene 0 active.
  seconds(3.0f);
  EXPECT_EQ(stage.world.active_scene_index(), 1) << "the fortress game over decides what follows";
}

}  // namespace
