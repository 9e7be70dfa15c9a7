// Layout rectangles resolved to screen pixels: canvas scaling, anchors, pivots, nested scales,
// placement by screen position and re-parenting that keeps the place on screen.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_rect.h"
#include "ui_test_world.h"

namespace engine {
namespace {

using testing::UiTestWorld;

// Checks both axes to within a thousandth of a pixel. The checks are non-fatal, so a wrong x
// doesn't hide the result for y.
void expect_near(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct WindowCase {
  // The window size and the canvas's match together decide the scale. The expected values below
  // are in screen pixels, with y growing upwards.
  glm::vec2 screen;
  float match;
  ScreenRect bar;        // stretched between anchors, pivot at its bottom middle
  glm::vec2 pad_center;  // pinned to a screen fraction, as the touch pad is
};

class LayoutAtWindowSize : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LayoutAtWindowSize, ResolvesAnchorsThroughTheCanvasScale) {
  const WindowCase& c = GetParam();
  UiTestWorld ui(c.screen);
  SceneObject& canvas = ui.canvas("Canvas", 0, c.match);

  UiRect& bar = ui.world.create_object("Bar", &canvas).add<UiRect>();
  // In the 1920 x 720 window with match 0 the scale is 1.5, so the canvas is 1280 x 480 units. The
  // anchors span x 320 to 960 and y 48 to 144.
  bar.anchor_min = {0.25f, 0.1f};
  bar.anchor_max = {0.75f, 0.3f};
  bar.pivot = {0.5f, 0.0f};
  // Between spread anchors the size is added to their span: 640 - 20 = 620 units wide and 96 + 10
  // = 106 high in that same window.
  bar.size = {-20.0f, 10.0f};
  // With the pivot at the bottom, the offset of 5 lifts the lower edge from 48 to 53 units, and
  // the whole added height goes above it. Times 1.5 this gives y 79.5 to 238.5, and x 330 to 950
  // becomes 495 to 1425.
  bar.anchored_position = {0.0f, 5.0f};

  UiRect& pad = ui.world.create_object("Pad", &canvas).add<UiRect>();
  // Coinciding anchors make the size absolute, and with no offset the pivot sits on the anchor
  // point. The scale then cancels out: 0.3 x 1920 = 576 at either match value.
  pad.anchor_min = pad.anchor_max = {0.3f, 0.2f};
  pad.size = {120.0f, 80.0f};

  const ScreenRect rect = bar.screen_rect();
  expect_near(rect.min, c.bar.min, "bar min");
  expect_near(rect.max, c.bar.max, "bar max");
  expect_near(pad.screen_position(), c.pad_center, "pad");
}

// Reference 1280 x 720. Scale factors: 1, 2, 1 (by height), 1.5 (by width).
INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtWindowSize,
                         ::testing::Values(WindowCase{{1280, 720}, 0.5f, {{330, 77}, {950, 231}}, {384, 144}},
                                           WindowCase{{2560, 1440}, 0.5f, {{660, 154}, {1900, 462}}, {768, 288}},
                                           WindowCase{{1920, 720}, 1.0f, {{490, 77}, {1430, 231}}, {576, 144}},
                                           WindowCase{{1920, 720}, 0.0f, {{495, 79.5f}, {1425, 238.5f}}, {576, 144}}));

// In log space opposite scales cancel. At 2560 x 360 the width asks for 2 and the height for 0.5,
// which meet at 1 with match 0.5, where a plain average would give 1.25. At 1920 x 720 the result
// is the square root of 1.5 x 1, about 1.2247.
TEST(CanvasScale, BlendsWidthAndHeightScalesInLogSpace) {
  Canvas canvas;
  canvas.reference_resolution = {1280.0f, 720.0f};
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {{2560, 720}, 0.0f, 2.0f},  {{2560, 720}, 1.0f, 1.0f},    {{2560, 360}, 0.5f, 1.0f},
      {{2560, 1440}, 0.3f, 2.0f}, {{1920, 720}, 0.5f, 1.2247f}, {{640, 720}, -3.0f, 0.5f},
  };
  for (const Case& c : cases) {
    // A match outside 0 to 1 is clamped: -3 counts as 0, so 640 x 720 gives the plain width scale
    // of 0.5. Without the clamp the blend would run on to 0.0625.
    canvas.match = c.match;
    EXPECT_NEAR(canvas.scale_factor(c.screen), c.expected, 1e-3f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // Asked again at one screen size, it follows a change of its reference resolution.
  canvas.match = 0.0f;
  EXPECT_NEAR(canvas.scale_factor({2560, 720}), 2.0f, 1e-3f);
  canvas.reference_resolution = {640.0f, 360.0f};
  EXPECT_NEAR(canvas.scale_factor({2560, 720}), 4.0f, 1e-3f);
}

TEST(ScreenPosition, PlacesThePivotThroughScaledAndNestedParents) {
  UiTestWorld ui({1920.0f, 1080.0f});  // canvas scale 1.5
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& holder = ui.element("Holder", canvas, {100.0f, 50.0f}, {600.0f, 400.0f});
  // Uneven scales show whether each axis is converted by its own factor when a screen position is
  // turned into units of the parent.
  holder.get<UiRect>()->scale = {2.0f, 0.5f, 1.0f};
  SceneObject& bar_root = ui.world.create_object("BarRoot", &holder);  // no rect: fills the holder
  SceneObject& nested = ui.world.create_object("Canvas", &bar_root);
  // If this reference were used, the nested canvas would add a factor somewhere between 10.8 and
  // 19.2, and the size check below would fail.
  nested.add<Canvas>().reference_resolution = {100.0f, 100.0f};  // nested: its own scaling is not used
  SceneObject& bar = ui.world.create_object("Bar", &nested);
  UiRect& rect = bar.add<UiRect>();
  rect.size = {90.0f, 25.0f};
  // The zero z scale must not matter, as placement and size use x and y alone.
  rect.scale = {2.8f, 1.4f, 0.0f};

  // The targets include the screen's corner and a fractional position, so rounding to whole pixels
  // would be caught.
  const glm::vec2 targets[] = {{640.0f, 360.0f}, {0.0f, 0.0f}, {1919.5f, 12.25f}};
  for (const glm::vec2 target : targets) {
    rect.set_screen_position(target);
    expect_near(rect.screen_position(), target, "pivot");
    // Its own scale grows it about the pivot: 90 x 25 units, times 2.8 x 1.4, times the
    // holder's 2 x 0.5, times the canvas's 1.5.
    const ScreenRect on_screen = rect.screen_rect();
    // The centre equals the target because the pivot is left at its default, the middle of the
    // rect.
    expect_near(on_screen.center(), target, "centre");
    expect_near(on_screen.size(), {90.0f * 2.8f * 2.0f * 1.5f, 25.0f * 1.4f * 0.5f * 1.5f}, "size");
  }
}

TEST(ScreenPosition, ACanvasUnderA3DObjectDrawsInScreenSpace) {
  UiTestWorld ui({1920.0f, 1080.0f});
  SceneObject& boss = ui.world.create_object("Boss");
  boss.set_position({100.0f, 5.0f, 3.0f});
  boss.set_euler({0.0f, 90.0f, 0.0f});
  // None of the boss's position, turn or scale may reach the canvas. A scale of 3 let through
  // would make the bar 405 pixels wide instead of 135.
  boss.set_local_scale({3.0f, 3.0f, 3.0f});
  SceneObject& bar_root = ui.world.create_object("BarRoot", &boss);
  bar_root.add<UiRect>().anchored_position = {400.0f, 400.0f};  // outside any canvas: no effect below
  SceneObject& canvas = ui.world.create_object("Canvas", &bar_root);
  canvas.add<Canvas>();
  SceneObject& bar = ui.image("Bar", canvas, {0.0f, 0.0f}, {90.0f, 25.0f});
  // The helper pins the pivot to the bottom-left corner. It is moved to the middle before placing,
  // so that the centre checked below is the point placed.
  bar.get<UiRect>()->pivot = {0.5f, 0.5f};

  bar.get<UiRect>()->set_screen_position({300.0f, 200.0f});
  const std::vector<UiDrawItem> drawn = ui_draw_list(ui.world, approximate_font_metrics());
  // A fatal check, since the lines after it index the first item.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].object, &bar);
  expect_near(drawn[0].rect.center(), {300.0f, 200.0f}, "centre");
  expect_near(drawn[0].rect.size(), {135.0f, 37.5f}, "size at canvas scale 1.5");
}

TEST(ScreenPosition, ATemplatePlacedOnScreenKeepsItsPlaceUnderAHolder) {
  UiTestWorld ui({1920.0f, 1080.0f});
  SceneObject& canvas = ui.canvas("StageCanvas");
  SceneObject& holder = ui.element("EffectsHolder", canvas, {37.0f, 11.0f}, {500.0f, 300.0f});
  // One unit under this holder is 0.5 x 1.5 = 0.75 pixels across and 2 x 1.5 = 3 pixels up, so an
  // offset carried over unchanged would land elsewhere.
  holder.get<UiRect>()->scale = {0.5f, 2.0f, 1.0f};

  SceneObject& popup = ui.world.create_template("PopUp");
  UiRect& template_rect = popup.add<UiRect>();
  template_rect.anchor_min = template_rect.anchor_max = {0.5f, 0.5f};
  // The template has no canvas above it, yet a position set must read back the same.
  template_rect.set_screen_position({300.0f, 200.0f});
  expect_near(template_rect.screen_position(), {300.0f, 200.0f}, "template");

  SceneObject& copy = ui.world.instantiate(popup);
  // The offset is worked out anew for the holder. Its middle is at (243, 466.5) on screen, so
  // reaching (300, 200) takes 57 / 0.75 = 76 units across and -266.5 / 3, about -88.8, up.
  set_parent_keeping_screen_position(copy, &holder);
  EXPECT_EQ(copy.parent(), &holder);
  expect_near(copy.get<UiRect>()->screen_position(), {300.0f, 200.0f}, "copy under the holder");
}

// An element placed again and again keeps the frame of its parents; each change above it must be
// seen, or the element would land where the old layout put it.
TEST(ScreenPosition, PlacedAgainItFollowsEveryChangeAboveIt) {
  struct Change {
    const char* what;
    std::function<void(UiTestWorld&, SceneObject& canvas, SceneObject& holder, SceneObject& bar)> make;
  };
  const std::vector<Change> changes = {
      {"the holder moved", [](UiTestWorld&, SceneObject&, SceneObject& holder,
                              SceneObject&) { holder.get<UiRect>()->anchored_position += glm::vec2(33.0f, -7.0f); }},
      {"the holder scaled",
       [](UiTestWorld&, SceneObject&, SceneObject& holder, SceneObject&) { holder.get<UiRect>()->scale.x = 3.0f; }},
      {"the holder's anchors", [](UiTestWorld&, SceneObject&, SceneObject& holder,
                                  SceneObject&) { holder.get<UiRect>()->anchor_max.x = 0.9f; }},
      {"the canvas's reference",
       [](UiTestWorld&, SceneObject& canvas, SceneObject&, SceneObject&) {
         // Doubles the canvas scale from 1.5 to 3 without touching any rect.
         canvas.get<Canvas>()->reference_resolution = {640.0f, 360.0f};
       }},
      {"the window resized",
       [](UiTestWorld& ui, SceneObject&, SceneObject&, SceneObject&) {
         ui.input->set_screen_size(1000.0f, 1000.0f);
         ui.step();  // the new size arrives with the next frame
       }},
      {"the holder's rect removed",
       [](UiTestWorld& ui, SceneObject&, SceneObject& holder, SceneObject&) {
         holder.remove<UiRect>();
         ui.step();  // the removal takes effect at the end of the frame
       }},
      {"a rect added on the way",
       [](UiTestWorld&, SceneObject&, SceneObject&, SceneObject& bar) {
         // Until now this parent passed on the holder's rect; with one of its own, the bar's
         // anchors refer to a different frame.
         bar.parent()->add<UiRect>().anchored_position = {5.0f, 80.0f};
       }},
      {"moved under another parent",
       [](UiTestWorld& ui, SceneObject& canvas, SceneObject&, SceneObject& bar) {
         // The new parent hangs directly from the canvas, so the holder's offset and scale no
         // longer apply to the bar.
         bar.set_parent(&ui.element("Other", canvas, {400.0f, 300.0f}, {10.0f, 10.0f}), false);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Each change gets a fresh world, so an earlier one can't force the update that a later one is
    // meant to cause.
    UiTestWorld ui({1920.0f, 1080.0f});
    SceneObject& canvas = ui.canvas("Canvas");
    SceneObject& holder = ui.element("Holder", canvas, {100.0f, 50.0f}, {600.0f, 400.0f});
    SceneObject& bar_root = ui.world.create_object("BarRoot", &holder);  // no rect: fills the holder
    SceneObject& bar = ui.element("Bar", bar_root, {0.0f, 0.0f}, {90.0f, 25.0f});
    // This reference is used again after the change, so a new entry in the list must not remove or
    // replace the bar's own rect.
    UiRect& rect = *bar.get<UiRect>();
    rect.set_screen_position({640.0f, 360.0f});
    // Placing twice with nothing changed between lets the second call use the kept frame, which
    // the change below then has to make out of date.
    rect.set_screen_position({650.0f, 370.0f});
    expect_near(rect.screen_position(), {650.0f, 370.0f}, "before");

    change.make(ui, canvas, holder, bar);
    rect.set_screen_position({700.0f, 420.0f});
    expect_near(rect.screen_position(), {700.0f, 420.0f}, "after");
  }
}

}  // namespace
}  // namespace engine
