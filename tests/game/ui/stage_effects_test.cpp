// The stage's texts, overlays, word flashes, boss warning, camera shake and pop-ups, through the
// game's own templates: what each shows, where, for how long, and that nothing stays behind.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/player/player_test_world.h"

namespace {

using game::RS_Manager;
using game::ST_Manager;
using game::UI_Manager;

// Calls the UI manager's effects on a test stage and follows the copies they make of the
// templates. A copy is found by its template's name plus "(Clone)", or through the static id the
// manager keeps for the latest one; its parent, text, colour or screen position is then read while
// frames are stepped. Helpers place markers in the world and project the same points through the
// main camera, so that expected and actual positions can be compared. Pointers to a copy hold only
// until it is removed, so the checks that it has gone use names or ids.
class StageEffectsTest : public ::testing::Test {
 protected:
  // Dereferences both lookups unchecked: the world must hold the managers' object with its
  // UI_Manager.
  UI_Manager& ui() const { return *stage.world.find("00_STAGE_MANAGERS")->get<UI_Manager>(); }
  engine::SceneObject* found(const std::string& name) const { return stage.world.find(name); }
  // An object on the battlefield at a world position, for pop-ups to show over.
  engine::ObjectId marker(glm::vec3 at) {
    engine::SceneObject& object = stage.world.create_object("Marker");
    object.set_position(at);
    return object.id();
  }
  // Where the object at a world position shows on the screen.
  glm::vec2 screen_point(glm::vec3 at) {
    const engine::SceneObject* camera = found("MAIN_CAMERA");
    // Projects for a screen of 1280 by 720 and drops the depth, leaving a point comparable with
    // on_screen().
    return glm::vec2(engine::world_to_screen(*camera->get<engine::Camera>(), at, 1280.0f, 720.0f));
  }
  static glm::vec2 on_screen(const engine::SceneObject& object) {
    return object.get<engine::UiRect>()->screen_position();
  }

  game::testing::PlayerTestWorld stage;
};

TEST_F(StageEffectsTest, TheStageOpensWithItsTitleOverBlackAndPreparesItsClearingTitle) {
  // The fixture's start step showed them for a stage without a name: those go first.
  EXPECT_EQ(stage.count_named("Stage_BlackIntro(Clone)"), 1);
  EXPECT_EQ(stage.count_named("StageTextInitialitation(Clone)"), 1);
  // With the old copies still there, the lookups by name below could return them instead of the
  // new ones.
  stage.world.remove(*found("Stage_BlackIntro(Clone)"));
  stage.world.remove(*found("StageTextInitialitation(Clone)"));
  stage.frames(1);
  // Set before the two calls, because both build their text from the current stage name.
  ST_Manager::CurrentStageName = "STAGE 2";
  ui()._stageText_initialization();
  ui()._stageText_ending();
  const engine::SceneObject* canvas = found("StageCanvas");
  const engine::SceneObject* black = found("Stage_BlackIntro(Clone)");
  const engine::SceneObject* title = found("StageTextInitialitation(Clone)");
  ASSERT_NE(black, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(black->parent(), canvas);
  EXPECT_EQ(title->parent(), canvas);
  EXPECT_EQ(title->child("Text")->get<engine::Text>()->text, "STAGE 2");
  EXPECT_EQ(found("StageTextEnding(Clone)"), nullptr) << "the clearing title is only prepared";
  // The clearing text is written into the template itself, so a copy made later carries it without
  // further work.
  const engine::SceneObject* ending = stage.world.resolve(RS_Manager::StageTextEnding);
  EXPECT_EQ(ending->child("Text")->get<engine::Text>()->text, "STAGE 2 CLEAR");
  // The black goes within two seconds, the title within five.
  stage.seconds(2.0f);
  EXPECT_EQ(stage.count_named("Stage_BlackIntro(Clone)"), 0);
  EXPECT_EQ(stage.count_named("StageTextInitialitation(Clone)"), 1);
  stage.seconds(3.0f);
  EXPECT_EQ(stage.count_named("StageTextInitialitation(Clone)"), 0);
}

TEST_F(StageEffectsTest, EffectToUIMakesEachGivenElementInOrderUnderTheParentWhereTheCanvasPlacedIt) {
  engine::SceneObject& parent = stage.world.create_object("Parent", found("StageCanvas"));
  auto& rect = parent.add<engine::UiRect>();
  rect.anchored_position = {200.0f, -100.0f};  // elsewhere than the canvas, so a plain move would shift it
  // Empty ids are skipped: one template and two empty slots make a single child.
  UI_Manager::EffectToUI(RS_Manager::MinusOneArcadeCoin, {}, {}, UI_Manager::StageCanvas, parent.id());
  // The count is asserted, not just expected, because the next lines index into the children.
  ASSERT_EQ(parent.children().size(), 1u);
  // The badge stands where the template puts it on the canvas: 62 % of the way up, centred.
  EXPECT_NEAR(on_screen(*parent.children()[0]).x, 640.0f, 0.5f);
  // 0.62 of 720 is 446.4, counted from the bottom, and 640 is half of 1280. The parent's own
  // offset of 200 and -100 must not show in either.
  EXPECT_NEAR(on_screen(*parent.children()[0]).y, 720.0f * 0.62f, 0.5f);

  // Three more children join the first, so indexes 1 to 3 show the order of the arguments.
  UI_Manager::EffectToUI(RS_Manager::StageBlackEnding, RS_Manager::StageTextEnding, RS_Manager::HitStainUI,
                         UI_Manager::StageCanvas, parent.id());
  ASSERT_EQ(parent.children().size(), 4u);
  EXPECT_EQ(parent.children()[1]->name(), "Stage_BlackEnding(Clone)");
  EXPECT_EQ(parent.children()[2]->name(), "StageTextEnding(Clone)");
  EXPECT_EQ(parent.children()[3]->name(), "HitStainUI(Clone)");
}

// The overlays other code places go by themselves; the low-health edge stays until its owner
// takes it away.
struct OverlayCase {
  const char* name;
  // The address of the static slot, not the id in it: the table is built before a test's world
  // exists, and the id is read when the test runs.
  engine::ObjectId* slot;
  float gone_within;  // seconds
};

void PrintTo(const OverlayCase& c, std::ostream* out) { *out << c.name; }

// Takes the parameter interface alone, since StageEffectsTest already brings in the test base
// class.
class OverlayTest : public StageEffectsTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTest, GoesByItselfAndOnlyWhenItsTimeIsUp) {
  const OverlayCase& overlay = GetParam();
  UI_Manager::EffectToUI(*overlay.slot, {}, {}, UI_Manager::StageCanvas, UI_Manager::StageCanvasEffectsHolder);
  const std::string clone = std::string(overlay.name) + "(Clone)";
  ASSERT_EQ(stage.count_named(clone), 1);
  stage.seconds(overlay.gone_within * 0.5f);
  EXPECT_EQ(stage.count_named(clone), 1) << "still showing half way";
  stage.world.set_time_scale(0.0f);
  // The pause lasts as long as the whole lifetime, so an overlay that ignored the time scale would
  // be gone by its end.
  stage.seconds(overlay.gone_within);
  EXPECT_EQ(stage.count_named(clone), 1) << "the pause holds it";
  stage.world.set_time_scale(1.0f);
  // Only unpaused time counts. For 1.3 s the halves are 0.65 and 0.65, and the extra 0.1 s covers
  // the rounding to frames.
  stage.seconds(overlay.gone_within * 0.5f + 0.1f);
  EXPECT_EQ(stage.count_named(clone), 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, OverlayTest,
                         ::testing::Values(OverlayCase{"HitStainUI", &RS_Manager::HitStainUI, 0.65f},
                                           OverlayCase{"EnemyDestroyedUI", &RS_Manager::EnemyDestroyedUI, 0.28f},
                                           OverlayCase{"Stage_BlackEnding", &RS_Manager::StageBlackEnding, 8.0f},
                                           OverlayCase{"StageTextEnding", &RS_Manager::StageTextEnding, 6.0f},
                                           OverlayCase{"MinusOneArcadeCoin", &RS_Manager::MinusOneArcadeCoin, 1.3f}));

TEST_F(StageEffectsTest, TheLowHealthEdgeFadesInAndStays) {
  UI_Manager::EffectToUI(RS_Manager::LowHealthUI, {}, {}, UI_Manager::StageCanvas,
                         UI_Manager::StageCanvasEffectsHolder);
  // This reference is read again after 30 seconds, which is valid because the edge is not removed.
  const engine::Image& edge = *found("LowHealthUI(Clone)")->get<engine::Image>();
  EXPECT_NEAR(edge.color.a, 0.001f, 1e-6f) << "black and transparent at first";
  stage.seconds(0.5f);
  // From 0.001 the alpha climbs by about 1 a second, so half a second brings it to about 0.5.
  EXPECT_NEAR(edge.color.a, 0.5f, 0.03f);
  EXPECT_EQ(edge.color.r, edge.color.a) << "every channel rises together";
  stage.seconds(30.0f);
  EXPECT_GE(edge.color.a, 1.0f);
  // The last step can overshoot by one frame's worth, 1/60 or about 0.017, hence the margin of
  // 0.02. A fade that never stopped would be near 30 by now.
  EXPECT_LT(edge.color.a, 1.02f) << "the fade stopped at full colour";
}

TEST_F(StageEffectsTest, AWaveBannerShowsItsTwoLinesFadesInHoldsAndGoes) {
  UI_Manager::WaveWarning("WAVE 3\nINCOMING");
  const engine::SceneObject* banner = found("WaveWarning(Clone)");
  ASSERT_NE(banner, nullptr);
  const engine::Text& text = *banner->child("Text")->get<engine::Text>();
  // Two lines mean that the line break in the string is kept and neither half is broken again.
  EXPECT_EQ(text.lines(engine::approximate_font_metrics(), 72, 900.0f).size(), 2u);
  const engine::UiGroup& group = *banner->get<engine::UiGroup>();
  stage.seconds(0.4f);
  // 0.4 s into a fade of 0.77 s is about 0.52, within the margin.
  EXPECT_NEAR(group.opacity(), 0.5f, 0.05f);
  // Now at 1.9 s, inside the hold, which runs from 0.77 s to 2.27 s.
  stage.seconds(1.5f);
  EXPECT_FLOAT_EQ(group.opacity(), 1.0f);
  stage.seconds(1.3f);  // 0.77 s in, 1.5 s held, 0.77 s out
  EXPECT_EQ(stage.count_named("WaveWarning(Clone)"), 0);
}

// A word flash: the word for 0.4 s, then 0.3 s of nothing, as many times as asked.
struct WordCase {
  // A pointer to a member, so that one test can call each of the manager's word flashes on the
  // stage's own instance.
  void (UI_Manager::*flash)(int);
  const char* name;
};

void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class WordFlashTest : public StageEffectsTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordFlashTest, ShowsTheWordForFourTenthsOfEverySeventhOfASecondTimesTimes) {
  (ui().*GetParam().flash)(4);
  const std::string clone = std::string(GetParam().name) + "(Clone)";
  std::vector<double> shown_at;
  int frames_shown = 0;
  // 240 frames are 4 s; four rounds of 0.7 s need 2.8 s, which leaves time for an unwanted fifth
  // to show.
  for (int frame = 0; frame < 240; ++frame) {
    const int now = stage.count_named(clone);
    ASSERT_LE(now, 1);
    // A showing begins when the word is up now but was not in the frame before. frames_shown still
    // holds the previous frame's count here, so this must come before its update.
    if (now == 1 && (shown_at.empty() || frames_shown == 0)) shown_at.push_back(stage.world.time().time);
    frames_shown = now == 1 ? frames_shown + 1 : 0;
    // 0.4 s are 24 frames; two more are allowed for rounding.
    ASSERT_LE(frames_shown, 26) << "shown 0.4 s at a time";
    if (now == 1) {
      EXPECT_EQ(found(clone)->parent(), found("StageCanvasEffectsHolder"));
    }
    stage.frames(1);
  }
  ASSERT_EQ(shown_at.size(), 4u);
  // From one start to the next is 0.4 s shown plus 0.3 s empty. The margin of 0.02 s is a little
  // over one frame.
  for (std::size_t i = 1; i < shown_at.size(); ++i) EXPECT_NEAR(shown_at[i] - shown_at[i - 1], 0.7, 0.02);
  EXPECT_EQ(stage.count_named(clone), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, WordFlashTest,
                         ::testing::Values(WordCase{&UI_Manager::GoEffect, "Go_UI"},
                                           WordCase{&UI_Manager::AttackEffect, "Attack_UI"},
                                           WordCase{&UI_Manager::DontFallBackEffect, "DontFallBack_UI"},
                                           WordCase{&UI_Manager::DontLetThemThroughEffect, "DontLetThemThrough_UI"}));

// Zero and a negative count are both accepted and make no copy, even after a second.
TEST_F(StageEffectsTest, NoTimesShowsNoWord) {
  ui().GoEffect(0);
  ui().AttackEffect(-1);
  stage.seconds(1.0f);
  EXPECT_EQ(stage.count_named("Go_UI(Clone)") + stage.count_named("Attack_UI(Clone)"), 0);
}

TEST_F(StageEffectsTest, TheBossWarningPulsesSixTimesInAboutFivePointEightSecondsAndGoes) {
  ui().BossIncomingEffect();
  const engine::SceneObject* warning = found("BossIncoming_UI(Clone)");
  ASSERT_NE(warning, nullptr);
  const engine::ObjectId id = warning->id();
  int pulses = 0;
  float last = 0.0f;
  int frames = 0;
  // The limit of 600 frames, ten seconds, ends the loop if the warning never goes; the last check
  // then fails instead of the test hanging.
  while (stage.world.alive(id) && frames < 600) {
    const float alpha = stage.world.resolve(id)->get<engine::Image>()->color.a;
    // Counts a pulse when the alpha rises through 0.5, so a frame that stays above it is not
    // counted again.
    if (last < 0.5f && alpha >= 0.5f) ++pulses;
    last = alpha;
    stage.frames(1);
    ++frames;
  }
  EXPECT_EQ(pulses, 6);
  EXPECT_NEAR(frames / 60.0, 4.8, 0.1);
  EXPECT_FALSE(stage.world.alive(id));
}

TEST_F(StageEffectsTest, AShakeMovesTheCameraInDepthByAtMostHalfItsMultiplierAndBack) {
  engine::SceneObject& camera = *found("MAIN_CAMERA");
  const glm::vec3 rest = camera.position();
  std::set<float> offsets;
  for (int shake = 0; shake < 20; ++shake) {
    ui()._cameraShake(4.0f);
    // Read before any frame runs: the shake moves the camera inside the call.
    const glm::vec3 shaken = camera.position();
    EXPECT_EQ(shaken.x, rest.x);
    EXPECT_EQ(shaken.y, rest.y);
    // Half of the multiplier 4 is 2, in either direction.
    EXPECT_LE(std::abs(shaken.z - rest.z), 2.0f);
    offsets.insert(shaken.z - rest.z);
    // Longer than the 0.08 s of a shake, so each one is undone before the next is drawn.
    stage.seconds(0.1f);
    EXPECT_NEAR(camera.position().z, rest.z, 1e-4f) << "back after 0.08 s";
  }
  EXPECT_GT(offsets.size(), 10u) << "each shake draws its own offset";
}

TEST_F(StageEffectsTest, OverlappingShakesEachUndoTheirOwnOffset) {
  engine::SceneObject& camera = *found("MAIN_CAMERA");
  const float rest = camera.position().z;
  ui()._cameraShake(4.0f);
  // Two frames are about 0.03 s, so the second shake starts while the first is still applied. If
  // it took the shaken position for its rest and restored that, the camera would end up displaced;
  // each shake must take back just the offset it added.
  stage.frames(2);
  ui()._cameraShake(1.0f);
  stage.seconds(0.2f);
  EXPECT_NEAR(camera.position().z, rest, 1e-4f);
}

TEST_F(StageEffectsTest, AdrenalineNumbersPopUpOverTheirPlaceOnTheBattlefieldAndGo) {
  const glm::vec3 box{-30.0f, 1.6f, -12.0f};
  UI_Manager::PopUpScoreOnUI(30, marker(box));
  UI_Manager::PopUpHealthMinusOnUI(-10, marker({-20.0f, 3.0f, 0.0f}));
  const engine::SceneObject* plus = found("AdrenalinePlusUI(Clone)");
  const engine::SceneObject* minus = found("AdrenalineMinusUI(Clone)");
  ASSERT_NE(plus, nullptr);
  ASSERT_NE(minus, nullptr);
  // The plus sign is added to the number; the minus comes with the negative value.
  EXPECT_EQ(plus->get<engine::Text>()->text, "+30");
  EXPECT_EQ(minus->get<engine::Text>()->text, "-10");
  EXPECT_EQ(plus->parent(), found("StageCanvasEffectsHolder"));
  // Projected from the same point as the marker, and compared before a frame runs, so the number
  // must be in place as soon as it is made.
  const glm::vec2 expected = screen_point(box);
  EXPECT_NEAR(on_screen(*plus).x, expected.x, 0.5f);
  EXPECT_NEAR(on_screen(*plus).y, expected.y, 0.5f);
  stage.seconds(0.8f);
  EXPECT_EQ(stage.count_named("AdrenalinePlusUI(Clone)") + stage.count_named("AdrenalineMinusUI(Clone)"), 0);
}

TEST_F(StageEffectsTest, ABoomGrowsOverItsEnemyThenFadesAndGoes) {
  const glm::vec3 tank{-60.0f, 3.7f, -6.755f};
  UI_Manager::BoomPopUp(marker(tank));
  // The manager keeps the id of the latest boom in a static, which must be read before another
  // boom replaces it.
  engine::SceneObject* boom = stage.world.resolve(UI_Manager::Boom_Animation_inst);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->name(), "Boom_Animation(Clone)");
  EXPECT_NEAR(on_screen(*boom).x, screen_point(tank).x, 0.5f);
  const engine::ObjectId id = boom->id();
  glm::vec3 largest{0.0f};
  float faded_to = 1.0f;
  for (int frame = 0; frame < 30 && stage.world.alive(id); ++frame) {
    stage.frames(1);
    // The boom can go during the frame just run, and resolving it then would leave nothing to
    // read.
    if (!stage.world.alive(id)) break;
    // The maximum is taken for each axis by itself, so width and height may peak in different
    // frames.
    largest = glm::max(largest, stage.world.resolve(id)->get<engine::UiRect>()->scale);
    faded_to = std::min(faded_to, stage.world.resolve(id)->get<engine::Image>()->color.a);
  }
  EXPECT_NEAR(largest.x, 1.6f, 0.15f);
  EXPECT_NEAR(largest.y, 1.2f, 0.1f);
  EXPECT_LT(faded_to, 0.2f);
  EXPECT_FALSE(stage.world.alive(id)) << "gone within half a second";
}

TEST_F(StageEffectsTest, AnArghIsOneOfTheThreeDrawnAtRandom) {
  std::set<std::string> seen;
  // With equal odds, 30 draws miss one of the three about once in 60,000 runs.
  for (int i = 0; i < 30; ++i) {
    UI_Manager::ArghPopUp(marker({-40.0f, 0.0f, -6.0f}));
    seen.insert(stage.world.resolve(UI_Manager::Argh_Animation_inst)->name());
  }
  EXPECT_EQ(seen,
            (std::set<std::string>{"Argh_Animation_0(Clone)", "Argh_Animation_1(Clone)", "Argh_Animation_2(Clone)"}));
  // No frame ran during the draws, so all 30 copies are still up here. The static id names just
  // the last one; each must go by itself.
  stage.seconds(0.5f);
  EXPECT_EQ(stage.count_named("Argh_Animation_0(Clone)") + stage.count_named("Argh_Animation_1(Clone)") +
                stage.count_named("Argh_Animation_2(Clone)"),
            0);
}

}  // namespace
