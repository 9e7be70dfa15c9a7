// The main screen on its real scene: progress shown from the stored settings (fortress stars,
// arcade stars, the arcade background), the menus' cross-fades and the presses ignored while
// they run, the 2 s leave for a stage with its one analytics report, and the privacy page.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/services/headless_url_opener.h"
#include "engine/services/platform_services.h"
#include "engine/services/recorded_analytics.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/shell/MainScreen_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/shell/comfort_settings.h"

namespace {

using game::MainScreen_Manager;
using game::Tarvo_GameManager;

constexpr float kStep = 1.0f / 60.0f;

class MainScreenTest : public ::testing::Test {
 protected:
  // The services are installed here rather than in boot(), so a test can store settings before the
  // first boot and keep them, along with the reported events, across several boots.
  void SetUp() override {
    auto memory = std::make_unique<engine::MemorySettings>();
    settings = memory.get();
    engine::PlatformServices::install(std::move(memory));
    auto recorded = std::make_unique<engine::RecordedAnalytics>();
    analytics = recorded.get();
    engine::PlatformServices::install(std::move(recorded));
    auto opener = std::make_unique<engine::HeadlessUrlOpener>();
    web_pages = opener.get();
    engine::PlatformServices::install(std::move(opener));
  }
  void TearDown() override {
    // The scope refers to the world, so it goes first. The statics are cleared once no world is
    // left to use them, and the services go last.
    scope.reset();
    world.reset();
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
  }

  // Boots the game on the main screen with the settings stored so far, and runs its first frame.
  void boot() {
    // The old scope must end before the assignment below destroys the world it refers to. This
    // also lets a test boot repeatedly, each time with a new world.
    scope.reset();
    world = std::make_unique<engine::World>();
    scope = std::make_unique<engine::WorldScope>(*world);
    // The input comes with the new world's systems, so the pointer is renewed on each boot; the
    // one from the previous world is dead by now.
    input = &engine::add_standard_systems(*world);
    std::string error;
    ASSERT_TRUE(game::boot_game(*world, {0, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    run(1);
  }
  // Sixty frames make one second of game time, so run(30) is half a second.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step(kStep);
  }
  // The press is handled by the frame run here, so each click also moves the game on by 1/60 s.
  // The timings in the tests below include these frames.
  void click(const char* button) {
    input->click(button);
    run(1);
  }
  engine::SceneObject& named(const char* name) {
    engine::SceneObject* found = world->find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Gives an empty path when the object has no image or the image has no sprite, so a comparison
  // fails instead of crashing.
  std::string sprite_of(const char* name) {
    const engine::Image* image = named(name).get<engine::Image>();
    return image && image->sprite ? image->sprite->path : "";
  }
  const engine::UiGroup& menu(const char* name) { return *named(name).get<engine::UiGroup>(); }
  // A menu counts as open or closed only when all three values agree. One still fading, with an
  // opacity between 0 and 1, fails either way.
  void expect_open(const char* name, bool open) {
    const engine::UiGroup& group = menu(name);
    EXPECT_FLOAT_EQ(group.opacity(), open ? 1.0f : 0.0f) << name;
    EXPECT_EQ(group.interactable, open) << name;
    EXPECT_EQ(group.blocks_input, open) << name;
  }
  // The labels come in the order they were reported, with other kinds of event left out, so
  // comparing the whole list also catches a repeated report.
  std::vector<std::string> buttons_reported() const {
    std::vector<std::string> pressed;
    for (const auto& event : analytics->events()) {
      if (event.name == "Button Pressed") pressed.push_back(std::get<std::string>(event.values.at("Button")));
    }
    return pressed;
  }

  engine::MemorySettings* settings = nullptr;
  engine::RecordedAnalytics* analytics = nullptr;
  engine::HeadlessUrlOpener* web_pages = nullptr;
  // Declared before the scope, so the scope is destroyed first even without the explicit resets.
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::WorldScope> scope;
  engine::Input* input = nullptr;
};

constexpr const char* kStarUnlit = "04_UI_AND_DISPLAY/TEXTs/Star_0_UI";
constexpr const char* kStarLit = "04_UI_AND_DISPLAY/TEXTs/Star_1_UI";

TEST_F(MainScreenTest, FortressStarsFollowTheRecord) {
  struct Case {
    int record;
    int lit;
  };
  // The steps are at 5, 10 and 15, each tried at its own value and at the one just below: 4 lights
  // no star and 5 lights one. The 40 shows that the count stops at three.
  for (const Case& c :
       {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{14, 2}, Case{15, 3}, Case{40, 3}}) {
    settings->set("FortressRecord", c.record);
    boot();
    const char* stars[] = {"FortressAchivement_0", "FortressAchivement_1", "FortressAchivement_2"};
    for (int star = 0; star < 3; ++star) {
      // Stars light from the left. With a record of 10, lit is 2, so stars 0 and 1 are lit and
      // star 2 is not.
      EXPECT_EQ(sprite_of(stars[star]), star < c.lit ? kStarLit : kStarUnlit) << "record " << c.record;
    }
  }
}

TEST_F(MainScreenTest, FreshInstallShowsEveryStarUnlitAndTheScenesBackground) {
  boot();
  EXPECT_EQ(sprite_of("ArcadeBackground"), "04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_0");
  EXPECT_EQ(sprite_of("ArcadeAchivement_1_0"), kStarUnlit);
  EXPECT_EQ(sprite_of("ArcadeAchivement_4_2"), kStarUnlit);
  expect_open("00_MainMenuCanvas", true);
  expect_open("00_ArcadeMenuCanvas", false);
  expect_open("00_FortressMenuCanvas", false);
  EXPECT_TRUE(settings->values().empty());  // the main screen only reads
}

TEST_F(MainScreenTest, BackgroundIsTheHighestStageClearedAndStarsTheirOwnKeys) {
  settings->set("ArcadeStageComplete3", 1);
  settings->set("ArcadeStageComplete2", 1);
  settings->set("ArcadeStageComplete4", 7);  // not exactly 1: not cleared
  settings->set("ArcadeAchivement_2_1", 1);
  settings->set("ArcadeAchivement_3_0", 2);  // neither 0 nor 1: the star keeps the scene's look
  boot();
  // Stages 2 and 3 are both cleared and the higher one decides. Stage 4 holds 7, which does not
  // count, so the picture is number 3.
  EXPECT_EQ(sprite_of("ArcadeBackground"), "04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_3");
  EXPECT_EQ(sprite_of("ArcadeAchivement_2_1"), kStarLit);
  EXPECT_EQ(sprite_of("ArcadeAchivement_2_0"), kStarUnlit);
  EXPECT_EQ(sprite_of("ArcadeAchivement_3_0"), kStarUnlit);
}

TEST_F(MainScreenTest, ArcadePlayLeavesOnceAfterTwoSecondsWithThreeCoins) {
  settings->set("ArcadeCoins", 11);
  boot();
  click("ArcadeMenuButton");
  click("FortressMenuButton");  // the main menu is still live while it fades: ignored
  run(30);
  expect_open("00_MainMenuCanvas", false);
  expect_open("00_ArcadeMenuCanvas", true);
  expect_open("00_FortressMenuCanvas", false);

  click("ArcadePlayButton");
  click("ArcadePlayButton");  // a second press during the leave is ignored
  click("ArcadeBackButton");
  // The 11 coins stored earlier do not carry over into a new run.
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 3);
  EXPECT_TRUE(Tarvo_GameManager::IsArcadeFirstRun);
  EXPECT_EQ(buttons_reported(), std::vector<std::string>{"ARCADE"});
  expect_open("00_ArcadeMenuCanvas", true);

  run(110);  // 1.9 s after the press: still the main screen
  EXPECT_EQ(world->active_scene_index(), 0);
  // The three clicks and the 110 frames make 113 frames since the press, about 1.88 s. Twenty more
  // make 133, about 2.22 s, which is past the 2 s leave.
  run(20);
  EXPECT_EQ(world->active_scene_index(), 1);
  EXPECT_EQ(buttons_reported(), std::vector<std::string>{"ARCADE"});
}

TEST_F(MainScreenTest, FortressMenuClosesFullyOnTheWayBackAndFortressPlayChangesNoRunState) {
  boot();
  click("FortressMenuButton");
  run(40);
  expect_open("00_FortressMenuCanvas", true);
  click("FortressBackButton");
  // Forty frames, two thirds of a second, are enough for a cross-fade to finish, so the next press
  // is not ignored.
  run(40);
  expect_open("00_MainMenuCanvas", true);
  expect_open("00_FortressMenuCanvas", false);

  click("FortressMenuButton");
  run(40);
  click("FortressPlayButton");
  EXPECT_EQ(buttons_reported(), std::vector<std::string>{"FORTRESS"});
  EXPECT_FALSE(Tarvo_GameManager::IsArcadeFirstRun);
  // Nothing is stored for the coins here, so 0 shows that the fortress button did not hand out the
  // three coins of an arcade run.
  EXPECT_EQ(Tarvo_GameManager::ArcadeCoins, 0);
  // With the frame of the click this makes 126 frames, 2.1 s, just past the leave.
  run(125);
  EXPECT_EQ(world->active_scene_index(), Tarvo_GameManager::FortressStageIndex);
}

TEST_F(MainScreenTest, MusicFadesWhileLeavingAndTheStartUnpauses) {
  boot();
  EXPECT_FLOAT_EQ(world->time_scale(), 1.0f);
  world->set_time_scale(0.0f);  // as if a stage were left while paused: the next start unpauses
  boot();
  EXPECT_FLOAT_EQ(world->time_scale(), 1.0f);

  const auto* music = named("00_AUDIO_BACKGROUND").get<engine::AudioSource>();
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
  click("ArcadeMenuButton");
  run(40);
  click("ArcadePlayButton");
  run(60);  // one second of the 0.2-per-second fade
  // The volume falls from 0.8 by 0.2 in one second to 0.6. The tolerance leaves room for the frame
  // run by the click, which is worth about 0.003.
  EXPECT_NEAR(music->volume, 0.6f, 0.01f);
}

TEST_F(MainScreenTest, PrivacyButtonOpensTheConfiguredHttpsPageAndRefusesOthers) {
  boot();
  click("PrivacyPolicyButton");
  ASSERT_EQ(web_pages->opened().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(web_pages->opened()[0].rfind("https://", 0), 0u) << web_pages->opened()[0];

  auto* manager = named("00_MAINSCREEN_MANAGER").get<MainScreen_Manager>();
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-h", ""}) {
    // The address is changed on the running manager without a new boot, so each press has to check
    // the value it finds at that moment.
    manager->privacy_policy_address = refused;
    click("PrivacyPolicyButton");
  }
  // The count still includes the page opened by the first press, so 1 means that none of the later
  // addresses reached the opener.
  EXPECT_EQ(web_pages->opened().size(), 1u);
}

}  // namespace

// A window that cannot switch, as in the browser, where the page already fills the screen.
class FixedWindow final : public engine::WindowMode {
 public:
  bool can_switch() const override { return false; }
  bool fullscreen() const override { return false; }
  void set_fullscreen(bool) override {}
};

TEST_F(MainScreenTest, SettingsMenuOpensAndClosesLikeTheOthersAndHidesFullscreenWhereTheWindowCannotSwitch) {
  boot();
  EXPECT_TRUE(named("FullscreenButton").active_in_hierarchy()) << "the headless window can switch";
  click("SettingsMenuButton");
  click("ArcadeMenuButton");  // pressed together: only the settings menu opens
  run(40);
  expect_open("00_SettingsMenuCanvas", true);
  expect_open("00_MainMenuCanvas", false);
  expect_open("00_ArcadeMenuCanvas", false);
  click("SettingsBackButton");
  run(40);
  expect_open("00_MainMenuCanvas", true);
  expect_open("00_SettingsMenuCanvas", false);

  // The window is replaced before the boot, so the main screen already finds one that cannot
  // switch when it starts.
  engine::PlatformServices::install(std::make_unique<FixedWindow>());
  boot();
  // This asks the world directly because named() would report a failure for an object that is not
  // found.
  EXPECT_EQ(world->find("FullscreenButton"), nullptr) << "hidden: finds skip inactive objects";
  EXPECT_FLOAT_EQ(named("VibrationButton").get<engine::UiRect>()->anchored_position.x, 0.0f)
      << "vibration takes the middle of the row";
}

TEST_F(MainScreenTest, FullscreenLabelFollowsTheWindowWhicheverWayItSwitched) {
  boot();
  click("SettingsMenuButton");
  run(40);
  // The text is fetched again on each call, so every check sees the label as it is at that moment.
  const auto label = [this] { return named("FullscreenText").get<engine::Text>()->text; };
  EXPECT_EQ(label(), "FULLSCREEN: OFF");
  game::toggle_fullscreen();  // the window's own key, with the menu open
  // No frame has run since the switch, so the label must change within the toggle itself and not
  // in a later update.
  EXPECT_EQ(label(), "FULLSCREEN: ON");
  click("FullscreenButton");
  EXPECT_EQ(label(), "FULLSCREEN: OFF");
}
