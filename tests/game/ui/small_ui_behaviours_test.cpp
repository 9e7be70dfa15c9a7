// The small behaviours that animate UI templates: timed removal, breathing, the stage title's
// fade and the rule that keeps a fade from leaving its overlay up for good.
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/object_file_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/RTScaleUpAndDown_Behaviour.h"
#include "game/ui/UIFlashes.h"
#include "tests/game/player/player_test_world.h"

namespace {

// Runs the UI behaviours on objects in a test world and samples scale, opacity and existence at
// chosen times. The timed removals share one parameterised test: each case carries a function that
// adds its behaviour to a bare object, and the test looks just before and just after the expected
// lifetime. The breathing and title tests sample along the way, and the last test feeds the
// template reader a fade that must be rejected on loading.
struct FlashCase {
  const char* name;
  void (*attach)(engine::SceneObject&);
  float lifetime;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const FlashCase& c, std::ostream* out) { *out << c.name; }

// Gives every behaviour type the same signature, so that a case can hold it as a plain function
// pointer.
template <class Flash>
void attach(engine::SceneObject& object) {
  object.add<Flash>();
}

class FlashTest : public ::testing::TestWithParam<FlashCase> {
 protected:
  game::testing::PlayerTestWorld stage;
};

TEST_P(FlashTest, RemovesItsObjectItsLifetimeAfterItsStartAndNotBefore) {
  engine::SceneObject& overlay = stage.world.create_object("Overlay");
  GetParam().attach(overlay);
  const engine::ObjectId id = overlay.id();
  stage.frames(1);  // the start step; the lifetime counts from here
  // The two waits leave a window of 0.05 s on either side: a lifetime of 1.3 s must be alive at
  // 1.25 s and gone by 1.35 s.
  stage.seconds(GetParam().lifetime - 0.05f);
  EXPECT_TRUE(stage.world.alive(id));
  stage.seconds(0.1f);
  EXPECT_FALSE(stage.world.alive(id));
}

// The lifetimes are the expected seconds, not read from the type names: UIFlashes0_45sec is held
// to 0.75 s.
INSTANTIATE_TEST_SUITE_P(Lifetimes, FlashTest,
                         ::testing::Values(FlashCase{"UIFlashes0_45sec", attach<game::UIFlashes0_45sec>, 0.75f},
                                           FlashCase{"UIFlashes1_3Sec", attach<game::UIFlashes1_3Sec>, 1.3f},
                                           FlashCase{"UIFlashes2Sec", attach<game::UIFlashes2Sec>, 2.0f},
                                           FlashCase{"UIFlashes6Sec", attach<game::UIFlashes6Sec>, 6.0f},
                                           FlashCase{"UIFlashes8Sec", attach<game::UIFlashes8Sec>, 8.0f}));

class SmallUiBehavioursTest : public ::testing::Test {
 protected:
  game::testing::PlayerTestWorld stage;
};

TEST_F(SmallUiBehavioursTest, ABreathingElementSwellsAboutFivePercentAndReturnsEveryTwoSeconds) {
  engine::SceneObject& element = stage.world.create_object("Element", stage.world.find("StageCanvas"));
  auto& rect = element.add<engine::UiRect>();
  // An odd size is set first to show that adding the behaviour puts the scale back to 1 at once,
  // before any frame runs.
  rect.scale = {1.3f, 1.3f, 1.0f};
  element.add<game::RTScaleUpAndDown_Behaviour>();
  EXPECT_EQ(rect.scale, glm::vec3(1.0f, 1.0f, 1.0f)) << "it starts from its own size";
  float largest = 1.0f;
  // 120 frames are one full cycle of two seconds; the peak is kept on the way because the scale is
  // back near 1 at the end.
  for (int frame = 0; frame < 120; ++frame) {
    stage.frames(1);
    largest = std::max(largest, rect.scale.x);
    EXPECT_EQ(rect.scale.x, rect.scale.y);
  }
  EXPECT_NEAR(largest, 1.049f, 0.004f);
  EXPECT_NEAR(rect.scale.x, 1.0f, 0.004f) << "back after two seconds (each cycle ends a step larger)";
  stage.world.set_time_scale(0.0f);
  const float paused = rect.scale.x;
  stage.seconds(1.0f);
  // Compared exactly, since a paused second must not move the scale at all.
  EXPECT_EQ(rect.scale.x, paused) << "the pause holds it";
}

TEST_F(SmallUiBehavioursTest, TheStageTitleFadesInOverASecondAndAQuarterHoldsTwoAndAHalfAndFadesOut) {
  const engine::SceneObject& original = *stage.world.resolve(game::RS_Manager::StageTextInitialitation);
  const engine::ObjectId title = stage.world.instantiate(original, stage.world.find("StageCanvas")).id();
  // Looks the title up on every call and dereferences the result, so it may be used only while the
  // title lives; the last check asks alive() instead.
  auto opacity = [&] { return stage.world.resolve(title)->get<engine::UiGroup>()->opacity(); };
  stage.frames(1);
  EXPECT_NEAR(opacity(), 0.0f, 0.02f);
  stage.seconds(0.6f);
  // 0.6 s of a 1.25 s fade gives 0.6 / 1.25 = 0.48.
  EXPECT_NEAR(opacity(), 0.48f, 0.03f);
  stage.seconds(0.7f);
  EXPECT_FLOAT_EQ(opacity(), 1.0f);
  // This reaches about 3.7 s, just short of the end of the hold at 1.25 + 2.5 = 3.75 s. The next
  // two waits fall in the fade out and after it.
  stage.seconds(2.4f);
  EXPECT_FLOAT_EQ(opacity(), 1.0f) << "held";
  stage.seconds(0.5f);
  EXPECT_LT(opacity(), 0.6f);
  stage.seconds(0.5f);
  EXPECT_FALSE(stage.world.alive(title));
}

TEST_F(SmallUiBehavioursTest, AFadeThatWouldNeverEndIsRefusedNamingTheFileAndTheField) {
  auto* store = stage.world.system<engine::ResourceStore>();
  ASSERT_NE(store, nullptr);
  std::string error;
  // At a rate of 0 the opacity would never fall, so the reader must return null and fill in the
  // error instead of building the template.
  const char* overlay = R"({"components": [{"type": "UiGroup"}, {"type": "UIFadeOut_Behaviour", "FadePerSecond": 0}]})";
  EXPECT_EQ(engine::read_template_file(overlay, "Overlay.json", "Overlay", *store, error), nullptr);
  EXPECT_NE(error.find("Overlay.json"), std::string::npos) << error;
  EXPECT_NE(error.find("FadePerSecond"), std::string::npos) << error;
}

}  // namespace
