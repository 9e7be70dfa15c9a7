// The touch pad: presses and releases, following the finger within its height band, its
// tints, and the availability switch of the pause menu and the boss sequence.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_test_world.h"
#include "game/player/Player01Behaviour.h"
#include "game/stage/ScreenController_Manager.h"

namespace {

using game::ScreenController_Manager;

constexpr glm::vec2 kScreen{1280.0f, 720.0f};
// A fraction of the screen, so on 1280 by 720 the pad rests around pixel (640, 108).
constexpr glm::vec2 kRest{0.5f, 0.15f};

class TouchPadTest : public ::testing::Test {
 protected:
  // Registers the statics of just the two classes the pad touches, then resets them so that no
  // test inherits a pressed or unavailable pad from the one before.
  void SetUp() override {
    ScreenController_Manager::register_statics();
    game::Player01Behaviour::register_statics();
    engine::StaticState::reset_all();
    engine::SceneObject& canvas = ui.canvas("StageCanvas");
    engine::SceneObject& area = ui.world.create_object("PadArea", &canvas);
    engine::UiRect& full = area.add<engine::UiRect>();
    // Anchors at opposite corners with zero extra size stretch the area over the whole canvas. The
    // pad's anchors are therefore fractions of the screen and can be compared directly with finger
    // positions.
    full.anchor_min = glm::vec2(0.0f);
    full.anchor_max = glm::vec2(1.0f);
    full.size = glm::vec2(0.0f);
    pad = &ui.world.create_object("PAD", &area);
    rect = &pad->add<engine::UiRect>();
    // With both anchors on one point the pad keeps its fixed size of 160 and moves when they move
    // together.
    rect->anchor_min = rect->anchor_max = kRest;
    rect->size = glm::vec2(160.0f);
    image = &pad->add<engine::Image>();
    // Added once the rect and image are ready; the step that follows lets it record the resting
    // anchors it returns to on release.
    pad->add<ScreenController_Manager>();
    ui.step();
  }

  // Turns a fraction into pixels: (0.8, 0.2) becomes (1024, 144).
  glm::vec2 at(glm::vec2 fraction) const { return fraction * kScreen; }
  // The pad follows during the step, so moving the pointer alone would not shift it yet.
  void drag_to(glm::vec2 fraction) {
    ui.input->pointer_move(at(fraction));
    ui.step();
  }

  engine::testing::UiTestWorld ui{kScreen};
  engine::SceneObject* pad = nullptr;
  engine::UiRect* rect = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(TouchPadTest, RestsWithTheReleasedTintUntilPressed) {
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed);
  EXPECT_TRUE(ScreenController_Manager::_buttonIsAvailable);
  EXPECT_EQ(image->color, ScreenController_Manager::Pad_releasedColor);
  EXPECT_EQ(ScreenController_Manager::_anchorMinOrig, kRest);
  EXPECT_TRUE(game::Player01Behaviour::_firstHorizMovIsHappening);
}

TEST_F(TouchPadTest, FollowsTheFingerAndJumpsBackWhenReleased) {
  ui.press(at(kRest));
  EXPECT_TRUE(ScreenController_Manager::_buttonIsPressed);
  // Cleared by hand to show that dragging leaves it alone and that the release is what sets it
  // again.
  game::Player01Behaviour::_firstHorizMovIsHappening = false;
  drag_to({0.8f, 0.2f});
  EXPECT_FLOAT_EQ(rect->anchor_min.x, 0.8f);
  EXPECT_FLOAT_EQ(rect->anchor_min.y, 0.2f);
  // The anchors must stay equal, or the pad would stretch instead of moving.
  EXPECT_EQ(rect->anchor_min, rect->anchor_max);
  EXPECT_EQ(image->color, ScreenController_Manager::Pad_pressedColor);
  EXPECT_FALSE(game::Player01Behaviour::_firstHorizMovIsHappening);

  ui.release(at({0.8f, 0.2f}));
  ui.step();
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed);
  EXPECT_EQ(rect->anchor_min, kRest);
  EXPECT_EQ(rect->anchor_max, kRest);
  EXPECT_EQ(image->color, ScreenController_Manager::Pad_releasedColor);
  EXPECT_TRUE(game::Player01Behaviour::_firstHorizMovIsHappening);
}

// Where the pad's anchors end up for a finger at a screen point: x free, y in a band.
struct DragCase {
  // Both points are fractions of the screen; the expected anchors differ from the finger only in
  // height.
  glm::vec2 finger;
  glm::vec2 anchors;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << "finger " << c.finger.x << ", " << c.finger.y; }

class TouchPadDragTest : public TouchPadTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TouchPadDragTest, KeepsTheHeightInItsBandAndTheWidthFree) {
  // A drag counts only after a press on the pad itself, so every case starts at the resting place.
  ui.press(at(kRest));
  drag_to(GetParam().finger);
  EXPECT_NEAR(rect->anchor_min.x, GetParam().anchors.x, 1e-5f);
  EXPECT_NEAR(rect->anchor_min.y, GetParam().anchors.y, 1e-5f);
  EXPECT_EQ(rect->anchor_min, rect->anchor_max);
}

// The height is held between 0.1 and 0.25: a finger at 0.9 gives 0.25 and one at 0 gives 0.1. The
// width is not limited, so 0 and 1 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Fingers, TouchPadDragTest,
                         ::testing::Values(DragCase{{0.5f, 0.9f}, {0.5f, 0.25f}},     // far above
                                           DragCase{{0.3f, 0.25f}, {0.3f, 0.25f}},    // at the top edge
                                           DragCase{{0.2f, 0.0f}, {0.2f, 0.1f}},      // far below
                                           DragCase{{0.0f, 0.12f}, {0.0f, 0.12f}},    // left screen edge
                                           DragCase{{1.0f, 0.17f}, {1.0f, 0.17f}}));  // right screen edge

// Availability is checked when the press arrives. A refused press also means that the drag after
// it has nothing to move.
TEST_F(TouchPadTest, APressWhileUnavailableLeavesItResting) {
  ScreenController_Manager::_buttonIsAvailable = false;
  ui.press(at(kRest));
  drag_to({0.9f, 0.2f});
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed);
  EXPECT_EQ(rect->anchor_min, kRest);
  EXPECT_EQ(image->color, ScreenController_Manager::Pad_releasedColor);
}

// Losing availability stops the following but does not end the press: the anchor stays at 0.7 with
// the pressed tint although the finger goes to 0.1. Lifting the finger still clears the pressed
// state, so the pad cannot remain held.
TEST_F(TouchPadTest, MadeUnavailableWhileHeldItFreezesButStaysPressedUntilLifted) {
  ui.press(at(kRest));
  drag_to({0.7f, 0.2f});
  ScreenController_Manager::_buttonIsAvailable = false;
  drag_to({0.1f, 0.1f});
  EXPECT_TRUE(ScreenController_Manager::_buttonIsPressed);
  EXPECT_FLOAT_EQ(rect->anchor_min.x, 0.7f);
  EXPECT_EQ(image->color, ScreenController_Manager::Pad_pressedColor);
  ui.release(at({0.1f, 0.1f}));
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed);
}

// The point is pixel (1152, 576), far outside the 160-pixel square around the resting place, so
// the press never reaches the pad.
TEST_F(TouchPadTest, APressBesideThePadDoesNotTakeIt) {
  ui.press(at({0.9f, 0.8f}));
  EXPECT_FALSE(ScreenController_Manager::_buttonIsPressed);
}

}  // namespace
