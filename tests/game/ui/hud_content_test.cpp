// The HUD as the content builds it: scrollbar handles that fit their bars, and every HUD element
// on screen, with no button over another, on screens of several shapes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

TEST_F(ContentTest, EveryScrollbarHandleFitsItsSlidingArea) {
  // The bar places its handle by the handle's anchors; a size of its own would grow it past them.
  int bars = 0;
  for (const auto& [path, is_scene] : object_files(store->root())) {
    std::vector<Placed> placed;
    if (is_scene) {
      std::shared_ptr<const engine::SceneDescription> description = store->scene(path);
      ASSERT_TRUE(description) << path;
      placed = walk_all(description->objects);
    } else {
      const ObjectNode* node = template_node(path);
      ASSERT_TRUE(node) << path;
      walk(*node, "", glm::vec3(0.0f), true, placed);
    }
    for (const Placed& p : placed) {
      const auto* bar = component_of<engine::Scrollbar>(*p.node);
      if (!bar) continue;
      ++bars;
      const ObjectNode* handle = child_of(*p.node, bar->handle_path);
      ASSERT_TRUE(handle) << path << ": " << p.path << ": no handle " << bar->handle_path;
      const auto* rect = component_of<engine::UiRect>(*handle);
      ASSERT_TRUE(rect) << path << ": " << p.path << "/" << bar->handle_path;
      EXPECT_EQ(rect->size, glm::vec2(0.0f)) << path << ": " << p.path << "/" << bar->handle_path;
    }
  }
  EXPECT_GE(bars, 5 * 3 + 2) << "the HUD's bars, the health bars and the countdown";
}

// --- The HUD on screens of several shapes -------------------------------------------------------

struct Screen {
  const char* name;
  glm::vec2 size;
};

class HudLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(HudLayoutTest, EveryHudElementIsOnScreenAndNoButtonCoversAnother) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::Input& input = engine::add_standard_systems(world);
  const glm::vec2 screen = GetParam().size;
  input.set_screen_size(screen.x, screen.y);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  for (int index : {1, 5}) {
    SCOPED_TRACE("scene " + std::to_string(index));
    std::string error;
    if (index == 1) {
      ASSERT_TRUE(game::boot_game(world, {index, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    } else {
      world.load_scene_now(index);
    }
    world.step(1.0f / 60.0f);
    const engine::SceneObject* canvas = world.find_with_tag("StageCanvas");
    ASSERT_TRUE(canvas);
    auto rect_of = [&world](const char* name) {
      // Also the elements the HUD hides at its start (the double-shooting display).
      const engine::SceneObject* object = nullptr;
      for (const engine::SceneObject* candidate : world.all_objects()) {
        if (candidate->name() == name && !object) object = candidate;
      }
      EXPECT_TRUE(object) << name;
      const engine::UiRect* rect = object ? object->get<engine::UiRect>() : nullptr;
      return rect ? rect->screen_rect() : engine::ScreenRect{};
    };
    const char* shown[] = {"AdrenalineText",        "AdrenalineBar", "GoldText",
                           "GoldScrollbar",         "PowerCanvas",   "DoubleShoot_UI",
                           "HitsCounterCanvas",     "PauseButton",   "GrenadeButton",
                           "GrenadeScrollbar",      "PAD",           "WeaponAnnouncement",
                           "Achivements_Announcer", "PowerReciever", "GoldPopUpReciever"};
    for (const char* name : shown) {
      const engine::ScreenRect r = rect_of(name);
      EXPECT_GE(r.min.x, -0.5f) << name;
      EXPECT_GE(r.min.y, -0.5f) << name;
      EXPECT_LE(r.max.x, screen.x + 0.5f) << name;
      EXPECT_LE(r.max.y, screen.y + 0.5f) << name;
      EXPECT_GT(r.size().x, 0.0f) << name;
    }
    const engine::ScreenRect pad = rect_of("PAD");
    EXPECT_TRUE(pad.contains(glm::vec2(0.5f, 0.15f) * screen)) << "a press at (0.5, 0.15) takes the pad";
    const char* pressable[] = {"PAD", "PauseButton", "GrenadeButton"};
    for (const char* a : pressable) {
      for (const char* b : pressable) {
        if (std::string(a) >= b) continue;
        const engine::ScreenRect ra = rect_of(a), rb = rect_of(b);
        const bool apart = ra.max.x <= rb.min.x || rb.max.x <= ra.min.x || ra.max.y <= rb.min.y || rb.max.y <= ra.min.y;
        EXPECT_TRUE(apart) << a << " overlaps " << b;
      }
    }
  }
  engine::PlatformServices::reset();
  engine::StaticState::reset_all();
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{"Wide", {1280.0f, 720.0f}}, Screen{"Phone", {2400.0f, 1080.0f}},
                                           Screen{"Tablet", {1024.0f, 768.0f}}, Screen{"Portrait", {720.0f, 1280.0f}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
