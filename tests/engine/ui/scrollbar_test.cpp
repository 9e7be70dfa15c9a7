// Scrollbars clamp their size and value and place their handle by its anchors, in copies too.
#include <gtest/gtest.h>

#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"
#include "ui_test_world.h"

namespace engine {
namespace {

using testing::UiTestWorld;

// "Bar" / "SlidingArea" / "Handle", the chain the health bar templates carry.
Scrollbar& build_bar(UiTestWorld& ui, SceneObject& root) {
  SceneObject& bar = ui.world.create_object("Bar", &root);
  bar.add<UiRect>();
  SceneObject& area = ui.world.create_object("SlidingArea", &bar);
  area.add<UiRect>();
  ui.world.create_object("Handle", &area).add<UiRect>();
  return bar.add<Scrollbar>();
}

TEST(Scrollbar, ClampsSizeAndValueAndPlacesTheHandle) {
  struct Case {
    float size, value;
    bool vertical;
    float expected_size, expected_value;
    glm::vec2 along;  // the handle's anchors along the bar
  };
  const Case cases[] = {
      {-0.5f, 0.0f, false, 0.0f, 0.0f, {0.0f, 0.0f}},  // a negative health fraction: an empty bar
      {0.25f, 0.0f, false, 0.25f, 0.0f, {0.0f, 0.25f}},
      {1.7f, 0.0f, false, 1.0f, 0.0f, {0.0f, 1.0f}},  // gold beyond the maximum: a full bar
      {0.25f, 1.0f, false, 0.25f, 1.0f, {0.75f, 1.0f}},
      {0.5f, 3.0f, false, 0.5f, 1.0f, {0.5f, 1.0f}},
      {0.5f, 0.5f, true, 0.5f, 0.5f, {0.25f, 0.75f}},
  };
  for (const Case& c : cases) {
    UiTestWorld ui;
    Scrollbar& bar = build_bar(ui, ui.canvas("Canvas"));
    bar.vertical = c.vertical;
    bar.set_size(c.size);
    bar.set_value(c.value);
    EXPECT_FLOAT_EQ(bar.size(), c.expected_size) << c.size;
    EXPECT_FLOAT_EQ(bar.value(), c.expected_value) << c.value;
    ASSERT_NE(bar.handle(), nullptr);
    const UiRect& handle = *bar.handle()->get<UiRect>();
    const int along = c.vertical ? 1 : 0;
    EXPECT_FLOAT_EQ(handle.anchor_min[along], c.along.x) << c.size << " " << c.value;
    EXPECT_FLOAT_EQ(handle.anchor_max[along], c.along.y) << c.size << " " << c.value;
    EXPECT_FLOAT_EQ(handle.anchor_min[1 - along], 0.0f);
    EXPECT_FLOAT_EQ(handle.anchor_max[1 - along], 1.0f);
  }
}

TEST(Scrollbar, ACopyPlacesTheHandleOfItsTemplateSize) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& displayer = ui.world.create_template("EN_H_DisplayerUI");
  Scrollbar& original = build_bar(ui, displayer);
  original.set_size(0.3f);
  original.handle()->get<UiRect>()->anchor_max = {0.9f, 0.9f};  // stale anchors in the template

  SceneObject& copy = ui.world.instantiate(displayer, &canvas);
  const SceneObject* handle = copy.child("Bar/SlidingArea/Handle");
  ASSERT_NE(handle, nullptr);
  EXPECT_FLOAT_EQ(handle->get<UiRect>()->anchor_max.x, 0.3f);
  EXPECT_FLOAT_EQ(handle->get<UiRect>()->anchor_max.y, 1.0f);
}

TEST(Scrollbar, AMissingHandleIsHarmless) {
  UiTestWorld ui;
  SceneObject& bar = ui.world.create_object("Bar", &ui.canvas("Canvas"));
  Scrollbar& scrollbar = bar.add<Scrollbar>();
  scrollbar.set_size(0.5f);
  EXPECT_EQ(scrollbar.handle(), nullptr);
  EXPECT_FLOAT_EQ(scrollbar.size(), 0.5f);
}

}  // namespace
}  // namespace engine
