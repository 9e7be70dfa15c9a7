// What the renderer reads: draw order, opacity through groups, hidden trees, fitted text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_group.h"
#include "ui_test_world.h"

namespace engine {
namespace {

using testing::UiTestWorld;

std::vector<std::string> names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> all;
  for (const UiDrawItem& item : items) all.push_back(item.object->name() + (item.text ? ":text" : ""));
  return all;
}

TEST(UiDrawList, ListsBackToFrontWithoutHiddenTrees) {
  UiTestWorld ui;
  SceneObject& game = ui.canvas("GameCanvas", 10);
  ui.image("Fade", game, {0, 0}, {1280, 720});
  SceneObject& stage = ui.canvas("StageCanvas", 0);
  SceneObject& panel = ui.image("Panel", stage, {0, 0}, {400, 200});
  ui.element("Title", panel, {0, 0}, {400, 50}).add<Text>().text = "STAGE";
  panel.add<Text>();  // an image and a text on one object
  ui.image("Hidden", panel, {0, 0}, {10, 10}).set_active(false);
  ui.image("Below", ui.image("HiddenParent", stage, {0, 0}, {10, 10}), {0, 0}, {5, 5});
  ui.world.find("HiddenParent")->set_active(false);
  SceneObject& nested = ui.world.create_object("NestedCanvas", &stage);
  nested.add<Canvas>().set_enabled(false);
  ui.image("UnderDisabledCanvas", nested, {0, 0}, {10, 10});
  ui.image("Switched", stage, {0, 0}, {10, 10}).get<Image>()->set_enabled(false);
  ui.image("Off", ui.canvas("OffCanvas", 20), {0, 0}, {10, 10});
  ui.world.find("OffCanvas")->get<Canvas>()->set_enabled(false);

  EXPECT_EQ(names(ui_draw_list(ui.world, approximate_font_metrics())),
            (std::vector<std::string>{"Panel", "Panel:text", "Title:text", "Fade"}));
}

TEST(UiDrawList, MultipliesGroupOpacitiesIntoTheColours) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& menu = ui.element("Menu", canvas, {0, 0}, {400, 400});
  menu.add<UiGroup>().set_opacity(0.5f);
  SceneObject& flash = ui.image("Flash", menu, {0, 0}, {100, 100});
  flash.get<Image>()->color = {5.0f, 5.0f, 5.0f, 0.8f};  // over-bright channels pass unchanged
  SceneObject& counter = ui.element("Counter", flash, {0, 0}, {100, 100});
  counter.add<UiGroup>().set_opacity(1.7f);  // clamped to 1
  SceneObject& label = ui.element("Label", counter, {0, 0}, {100, 100});
  label.add<UiGroup>().set_opacity(0.5f);
  Text& text = label.add<Text>();
  text.color = {1.0f, 1.0f, 0.0f, 1.0f};
  text.outline = true;
  text.outline_color = {0.0f, 0.0f, 0.0f, 0.5f};

  const std::vector<UiDrawItem> items = ui_draw_list(ui.world, approximate_font_metrics());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].opacity, 0.5f);
  EXPECT_EQ(items[0].color, (Color{5.0f, 5.0f, 5.0f, 0.4f}));
  EXPECT_FLOAT_EQ(items[1].opacity, 0.25f);
  EXPECT_EQ(items[1].color, (Color{1.0f, 1.0f, 0.0f, 0.25f}));
  EXPECT_EQ(items[1].outline_color, (Color{0.0f, 0.0f, 0.0f, 0.125f}));
}

TEST(UiDrawList, FitsTextToItsRectangleInCanvasUnits) {
  UiTestWorld ui({2560.0f, 1440.0f});  // canvas scale 2
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& gold = ui.element("GoldText", canvas, {0, 0}, {300, 40});
  gold.get<UiRect>()->scale = {1.0f, 0.5f, 1.0f};  // the element's own scale does not change the fit
  Text& text = gold.add<Text>();
  text.text = "1000";
  text.best_fit = true;
  text.min_size = 10;
  text.max_size = 50;

  const std::vector<UiDrawItem> items = ui_draw_list(ui.world, approximate_font_metrics());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].font_size, text.fit(approximate_font_metrics(), {300.0f, 40.0f}).size);
  EXPECT_EQ(items[0].font_size, 34);  // 40 / 1.17 lines
  EXPECT_EQ(items[0].pixels_per_unit, glm::vec2(2.0f, 1.0f));
  EXPECT_EQ(items[0].rect.size(), glm::vec2(600.0f, 40.0f));
}

}  // namespace
}  // namespace engine
