// The HUD on the first stage's own canvas: what it shows at the start, the adrenaline and power
// numbers, the hit counter with its backgrounds, pop and fades, the power blink, the gold bar and
// number, the achievement announcer, and the weapon announcement with its slow motion.
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/start_routine_on.h"
#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/common/number_text.h"
#include "game/player/Player_Manager.h"
#include "game/ui/UI_Manager.h"
#include "platform/headless/recording_audio_backend.h"

namespace {

using game::Player_Manager;
using game::UI_Manager;

// Drives the HUD of a booted stage 1 in fixed steps and reads back what its labels, images, groups
// and scrollbars hold. SetUp boots the game on a world whose audio is recorded and takes one
// frame, after which ui and player point at the manager components. Tests call those or set their
// static fields, step frames, and look objects up by name. Much of that state is static, so
// TearDown resets it between tests. Durations are checked as counts of 1/60 s frames, mostly with
// a small tolerance for rounding.
constexpr float kStep = 1.0f / 60.0f;
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};

// Stage 1 as the game loads it, a frame in: its managers have made their start steps, and the
// soldier is not placed yet (that comes at 5 s).
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::add_standard_systems(world);
    auto backend = std::make_unique<platform::RecordingAudioBackend>(world);
    // The raw pointer is taken before the move below gives the backend to the audio system, which
    // owns it from then on; the recorder is usable only as long as the world keeps that system.
    recorder = backend.get();
    world.add_system(std::make_unique<engine::AudioSystem>(std::move(backend)));
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    // A fatal failure here ends SetUp and keeps the test body from running, so no test meets ui or
    // player while they are still null.
    ASSERT_TRUE(game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    frames(1);
    ui = world.find("00_STAGE_MANAGERS")->get<UI_Manager>();
    player = world.find("00_STAGE_MANAGERS")->get<Player_Manager>();
  }
  // The world member is still alive here: the fixture's members are destroyed only after TearDown.
  void TearDown() override {
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }
  // Frames of game steps until the condition holds (at most limit).
  template <class Condition>
  int frames_until(Condition condition, int limit = 600) {
    // The condition is tested before the first step, so one that already holds gives 0. Running
    // into the limit is not a failure by itself: the limit is returned, and the caller's own bound
    // on the count has to catch it.
    int n = 0;
    for (; !condition() && n < limit; ++n) world.step(kStep);
    return n;
  }
  // The live object of that name, shown or hidden.
  const engine::SceneObject& object(const char* name) const {
    for (const engine::SceneObject* object : world.all_objects()) {
      if (object->name() == name) return *object;
    }
    ADD_FAILURE() << "no " << name;
    return *world.all_objects().front();
  }
  template <class Part>
  Part& part(const char* name) const {
    Part* found = object(name).get<Part>();
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  std::string text(const char* name) const { return part<engine::Text>(name).text; }
  float opacity(const char* name) const { return part<engine::UiGroup>(name).opacity(); }
  float scale_of(const char* name) const { return part<engine::UiRect>(name).scale.x; }
  bool shown(const char* name) const { return object(name).active_in_hierarchy(); }
  // Counts from the boot onwards, not from the last call, so an expected count includes whatever
  // the stage has played already.
  int plays_of(const std::string& clip) const {
    int n = 0;
    for (const platform::RecordedPlay& play : recorder->plays()) n += play.clip == clip ? 1 : 0;
    return n;
  }

  engine::World world;
  // Declared after the world so that it is built after it and destroyed before it.
  engine::WorldScope scope{world};
  platform::RecordingAudioBackend* recorder = nullptr;
  UI_Manager* ui = nullptr;
  Player_Manager* player = nullptr;
};

TEST_F(HudTest, AStageStartsWithThePlayersValuesAndTheAnnouncementsHidden) {
  EXPECT_EQ(text("AdrenalineText"), "200");
  EXPECT_EQ(text("PowerText"), "20");
  EXPECT_EQ(text("GoldText"), "0");
  EXPECT_FLOAT_EQ(part<engine::Scrollbar>("GoldScrollbar").size(), 0.0f);
  EXPECT_EQ(part<engine::Image>("GoldHandle").color, kYellow);
  EXPECT_EQ(part<engine::Image>("PowerCanvas").color, (engine::Color{1.0f, 1.0f, 1.0f, 0.6f})) << "dimmed";
  EXPECT_FLOAT_EQ(opacity("HitsCounterCanvas"), 0.0f);
  EXPECT_FLOAT_EQ(opacity("Achivements_Announcer"), 0.0f);
  EXPECT_FALSE(shown("WeaponAnnouncement"));
  EXPECT_FALSE(shown("DoubleShoot_UI"));
}

TEST_F(HudTest, TheAdrenalineShowsRoundedDown) {
  for (const auto& [adrenaline, shows] :
       {std::pair{149.7f, "149"}, std::pair{50.0f, "50"}, std::pair{0.4f, "0"}, std::pair{250.0f, "250"}}) {
    // Setting the static field changes nothing on screen; the label follows at the update call.
    // 149.7 must give 149, so the value is cut and not rounded, and 250 shows that the label is
    // not capped at the starting 200.
    Player_Manager::AdrenalineFloat = adrenaline;
    ui->_Update_AdrenalineValue();
    EXPECT_EQ(text("AdrenalineText"), shows) << adrenaline;
  }
}

TEST_F(HudTest, NumbersAreWrittenAsTheHudShowsThem) {
  // 742.5 and 743.5 together pin the rounding rule: rounding halves up would turn the first into
  // 743, and cutting the fraction would turn the second into 743. 999.6 checks the carry into a
  // fourth digit.
  for (const auto& [value, general, rounded] :
       {std::tuple{0.0f, "0", "0"}, std::tuple{750.0f, "750", "750"}, std::tuple{743.25f, "743.25", "743"},
        std::tuple{742.5f, "742.5", "742"}, std::tuple{743.5f, "743.5", "744"}, std::tuple{999.6f, "999.6", "1000"},
        std::tuple{1234.567f, "1234.567", "1235"}, std::tuple{-10.0f, "-10", "-10"}}) {
    EXPECT_EQ(game::float_text(value), general) << value;
    EXPECT_EQ(game::rounded_text(value), rounded) << value << ": halves go to the even neighbour";
  }
}

TEST_F(HudTest, EachHitShowsTheCountOnOneOfFourBackgroundsAndPopsTheDisplay) {
  std::set<const engine::Sprite*> backgrounds;
  for (int hit = 1; hit <= 40; ++hit) {
    player->NewHit();
    EXPECT_EQ(text("HitsCounter_Text"), std::to_string(hit) + " HITS!");
    // The pop takes its first step inside NewHit, before any frame: 1 + 6/60 = 1.1. The two frames
    // after each hit enlarge the display further, so reading 1.1 again at the next hit proves the
    // restart from 1.
    EXPECT_FLOAT_EQ(scale_of("HitsCounterCanvas"), 1.0f + 6.0f * kStep) << "each hit restarts the pop";
    backgrounds.insert(part<engine::Image>("HitsCounter_Background").sprite.get());
    EXPECT_GE(ui->_hitsCounter_RandomInd, 0);
    EXPECT_LT(ui->_hitsCounter_RandomInd, 4);
    frames(2);
  }
  // If the draws are even, a given background is missed 40 times running with a chance of 0.75^40,
  // about one in 100,000, so the random choice hardly ever upsets this check.
  EXPECT_EQ(backgrounds.size(), 4u) << "40 draws find every background";
  EXPECT_EQ(backgrounds.count(nullptr), 0u);
  // At 0.1 a frame the pop goes from 1.1 to 1.5 in about four frames, so the 12 since the last hit
  // are plenty. The tolerance below is one such step.
  frames(10);
  EXPECT_NEAR(scale_of("HitsCounterCanvas"), 1.5f, 0.1f) << "the display keeps the pop's last scale";
}

TEST_F(HudTest, TheHitCounterFadesInOnAComboAndOutASecondAfterItsLastHit) {
  player->NewHit();
  const int fade_in = frames_until([&] { return opacity("HitsCounterCanvas") >= 1.0f; });
  EXPECT_NEAR(fade_in, 12, 1) << "a fifth of a second";
  // With the 12 or so frames of the fade-in, about 72 have passed since the hit. The combo ended
  // at about 60, so the fade-out is already under way and must have less than its full length
  // left, but not be over.
  frames(60);
  ASSERT_FALSE(Player_Manager::HitCounterIsCounting) << "a second without a hit ends the combo";
  const int fade_out = frames_until([&] { return opacity("HitsCounterCanvas") <= 0.0f; });
  EXPECT_LE(fade_out, 12);
  EXPECT_GT(fade_out, 0);
}

TEST_F(HudTest, AHitDuringTheFadeOutStopsItAndFadesInFromWhereItWas) {
  player->NewHit();
  frames_until([] { return !Player_Manager::HitCounterIsCounting; });
  frames(4);  // the fade-out is under way
  const float reached = opacity("HitsCounterCanvas");
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 1.0f);
  player->NewHit();
  // No frame has passed since the hit, so the fade-in must take its first step within the call
  // itself.
  EXPECT_GT(opacity("HitsCounterCanvas"), reached) << "the fade-in starts from the opacity reached";
  frames(1);
  const float after = opacity("HitsCounterCanvas");
  // A second rise in a row is needed: a fade-out still running beside the fade-in would pull
  // against it in each frame.
  frames(1);
  EXPECT_GT(opacity("HitsCounterCanvas"), after) << "no fade-out pulls it down any more";
  frames(20);
  EXPECT_FLOAT_EQ(opacity("HitsCounterCanvas"), 1.0f);
}

TEST_F(HudTest, APowerPickupShowsTheNewPowerAndFlashesTheIcon) {
  // The checks up to the first frames call see what the call does at once: 20 + 5 = 25 on the
  // label, and the icon enlarged and coloured beyond the normal range of 1.
  player->PowerCollectedCoroutine(5);
  EXPECT_EQ(text("PowerText"), "25");
  EXPECT_EQ(part<engine::Image>("PowerImage").color, (engine::Color{5.0f, 5.0f, 5.0f, 1.0f}));
  EXPECT_FLOAT_EQ(scale_of("PowerImage"), 1.5f);
  EXPECT_EQ(part<engine::Image>("PowerCanvas").color, kWhite);
  frames(8);
  EXPECT_EQ(part<engine::Image>("PowerImage").color, kWhite);
  EXPECT_FLOAT_EQ(scale_of("PowerImage"), 1.0f);
  EXPECT_EQ(part<engine::Image>("PowerCanvas").color, kWhite) << "the panel stays fully opaque after a pickup";
}

TEST_F(HudTest, TheGoldBarFollowsTheGoldAndTheNumberIsWholeWhileTheMachineGunBurnsIt) {
  Player_Manager::GoldInt_Current = 742.5f;
  UI_Manager::Goldbar_decrease_whileShootingUI();
  EXPECT_EQ(text("GoldText"), "742");
  EXPECT_FLOAT_EQ(part<engine::Scrollbar>("GoldScrollbar").size(), 742.5f / 1500.0f);

  // The handle is yellow from the start, so it is made white by hand; otherwise the check after
  // the reset would pass even if the reset left the colour alone.
  part<engine::Image>("GoldHandle").color = kWhite;
  Player_Manager::Resets_Gold_Machinegun();
  EXPECT_EQ(text("GoldText"), "0");
  EXPECT_EQ(part<engine::Image>("GoldHandle").color, kYellow);
  EXPECT_FLOAT_EQ(part<engine::Scrollbar>("GoldScrollbar").size(), 742.5f / 1500.0f) << "the bar is left as it was";

  // The reset changed the number but not the bar, which stayed at 742.5 / 1500 = 0.495; this call
  // brings the bar in line with the gold, now zero.
  UI_Manager::GoldUI_Value_Updates();
  EXPECT_FLOAT_EQ(part<engine::Scrollbar>("GoldScrollbar").size(), 0.0f);
  EXPECT_EQ(text("GoldText"), "0");
}

TEST_F(HudTest, TheAnnouncerShowsItsTextWithAFanfareAndFadesAway) {
  ui->Achivement_Announcer("100 HITS ACHIEVED!");
  EXPECT_EQ(part<engine::Text>("Text").text, "100 HITS ACHIEVED!");
  EXPECT_EQ(plays_of("05_EFFECTS/AUDIO/Fanfare_S"), 1);
  const int fade_in = frames_until([&] { return opacity("Achivements_Announcer") >= 1.0f; });
  EXPECT_NEAR(fade_in, 30, 1) << "half a second";
  // The hold lasts 90 frames, so after 80 the text is still at full opacity and 10 frames of hold
  // are left before the 20 of the fade.
  frames(80);
  EXPECT_FLOAT_EQ(opacity("Achivements_Announcer"), 1.0f) << "held for 1.5 s";
  const int gone = frames_until([&] { return opacity("Achivements_Announcer") <= 0.0f; });
  EXPECT_NEAR(gone, 10 + 20, 2) << "the rest of the hold, then a third of a second";
}

TEST_F(HudTest, TwoAnnouncementsShowTheLaterTextAndEachPlaysItsFanfare) {
  ui->Achivement_Announcer("NO ENEMIES THROUGH ACHIEVED!");
  frames(10);
  ui->Achivement_Announcer("DON'T GET KILLED, ACHIEVED!");
  EXPECT_EQ(part<engine::Text>("Text").text, "DON'T GET KILLED, ACHIEVED!");
  EXPECT_EQ(plays_of("05_EFFECTS/AUDIO/Fanfare_S"), 2);
  // One announcement takes about 30 + 90 + 20 = 140 frames, so 300 are enough for both even if
  // they ran one after the other. Both drive the same group, and neither may leave it showing.
  frames(300);
  EXPECT_FLOAT_EQ(opacity("Achivements_Announcer"), 0.0f);
}

// --- The weapon announcement -------------------------------------------------------------

class WeaponAnnouncementTest : public HudTest {
 protected:
  void announce() { ui->WeaponAnnouncement_Shows(); }
  float time_scale() const { return world.time_scale(); }
  // Frames until the last announcement has ended.
  int frames_until_over() {
    return frames_until([&] { return UI_Manager::_weaponAnnouncements_Running == 0; }, 6000);
  }
};

TEST_F(WeaponAnnouncementTest, SlowsTheGameForAMomentAndHidesTheBannerAfter) {
  announce();
  EXPECT_TRUE(shown("WeaponAnnouncement"));
  EXPECT_FLOAT_EQ(time_scale(), 0.2f);
  // About 1/14 s in, 0.875 s held and 1/14 s out, all in real time.
  EXPECT_NEAR(frames_until_over(), 4 + 53 + 4, 3);
  EXPECT_FLOAT_EQ(time_scale(), 1.0f);
  EXPECT_FALSE(shown("WeaponAnnouncement"));
  EXPECT_FLOAT_EQ(opacity("WeaponAnnouncement"), 0.0f);
}

TEST_F(WeaponAnnouncementTest, OverlappingAnnouncementsEndWithTheTimeScaleFromBeforeTheFirst) {
  announce();
  frames(20);
  announce();
  // At frame 60 the first announcement, about 61 long, is at its end, while the second, begun at
  // frame 20, has about 20 to go. The second began at a scale of 0.2, so restoring the scale it
  // found itself would leave the game slow.
  frames(40);
  EXPECT_FLOAT_EQ(time_scale(), 0.2f) << "the second still runs when the first ends";
  EXPECT_TRUE(shown("WeaponAnnouncement"));
  frames_until_over();
  EXPECT_FLOAT_EQ(time_scale(), 1.0f) << "not left at the second one's slow motion";
  EXPECT_FALSE(shown("WeaponAnnouncement"));
}

TEST_F(WeaponAnnouncementTest, LeavesTheTimeScaleAloneWhileThePauseMenuHoldsTheGame) {
  // Begun under the pause: it waits, frozen, and the game stays paused.
  world.set_time_scale(0.0f);
  announce();
  frames(120);
  EXPECT_FLOAT_EQ(time_scale(), 0.0f);
  world.set_time_scale(1.0f);  // the pause menu resumes the game
  frames_until_over();
  EXPECT_FLOAT_EQ(time_scale(), 1.0f);

  // Paused half way: it freezes, and resuming runs the rest at normal speed.
  announce();
  // Ten frames cover the fade-in of about 4 and some of the hold, so the pause falls inside the
  // hold.
  frames(10);
  world.set_time_scale(0.0f);
  frames(120);
  EXPECT_FLOAT_EQ(time_scale(), 0.0f);
  EXPECT_EQ(UI_Manager::_weaponAnnouncements_Running, 1);
  world.set_time_scale(1.0f);
  // The hold is measured in game time: 0.875 s at a scale of 0.2 is 0.175 s, under 11 frames at
  // normal speed. Had it kept to real time, about 50 frames would remain.
  EXPECT_LT(frames_until_over(), 20) << "0.175 s of hold and the fade at normal speed";
  EXPECT_FLOAT_EQ(time_scale(), 1.0f);
}

TEST_F(WeaponAnnouncementTest, AStageLeftDuringTheSlowMotionDoesNotKeepTheNextOneSlow) {
  announce();
  frames(10);
  ASSERT_FLOAT_EQ(time_scale(), 0.2f);
  world.load_scene(2);
  // Two frames are far fewer than the 50 or so the announcement still had to run, so the normal
  // speed and the zero count cannot come from its own ending.
  frames(2);
  EXPECT_FLOAT_EQ(time_scale(), 1.0f);
  EXPECT_EQ(UI_Manager::_weaponAnnouncements_Running, 0);
}

}  // namespace
