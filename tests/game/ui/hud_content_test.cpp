// The HUD as the content builds it: scrollbar handles that fit their bars, and on screens of
// several shapes every HUD element on screen with no button over another, the popped hit counter
// clear of the rest and of the lane, and numbers large enough to read at a glance.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resource_files.h"
#include "engine/ui/ui_frame.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

TEST_F(ContentTest, EveryScrollbarHandleFitsItsSlidingArea) {
  // The bar places its handle by the handle's anchors; a size of its own would grow it past them.
  int bars = 0;
  for (const auto& [path, is_scene] : engine::scene_and_template_paths(store->root())) {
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

// Stage 1 booted on a screen of that size, a frame in.
class HudLayoutTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    engine::Input& input = engine::add_standard_systems(world);
    input.set_screen_size(screen.x, screen.y);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ASSERT_TRUE(game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    world.step(1.0f / 60.0f);
  }
  void TearDown() override {
    engine::PlatformServices::reset();
    engine::StaticState::reset_all();
  }

  // The first object of that name, also one the HUD hides at its start (the double-shooting
  // display).
  engine::UiRect* rect(const char* name) const {
    for (const engine::SceneObject* candidate : world.all_objects()) {
      if (candidate->name() == name) return candidate->get<engine::UiRect>();
    }
    ADD_FAILURE() << name;
    return nullptr;
  }
  engine::ScreenRect rect_of(const char* name) const {
    const engine::UiRect* found = rect(name);
    return found ? found->screen_rect() : engine::ScreenRect{};
  }
  static bool apart(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  }

  const glm::vec2 screen = GetParam().size;
  engine::World world;
  engine::WorldScope scope{world};
};

TEST_P(HudLayoutTest, EveryHudElementIsOnScreenAndNoButtonCoversAnother) {
  for (int index : {1, 5}) {
    SCOPED_TRACE("scene " + std::to_string(index));
    if (index != 1) {
      world.load_scene_now(index);
      world.step(1.0f / 60.0f);
    }
    ASSERT_TRUE(world.find_with_tag("StageCanvas"));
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
        if (std::string(a) < b) {
          EXPECT_TRUE(apart(rect_of(a), rect_of(b))) << a << " overlaps " << b;
        }
      }
    }
  }
}

// The game is held in landscape: there the hit counter, even at the top of its pop, covers
// neither another piece of the HUD nor the lane, where the enemies come from.
TEST_P(HudLayoutTest, ThePoppedHitCounterKeepsClearOfTheHudAndTheLane) {
  if (screen.y > screen.x) GTEST_SKIP() << "the game is played in landscape";
  rect("HitsCounterCanvas")->scale = {1.5f, 1.5f, 1.0f};
  const engine::ScreenRect hits = rect_of("HitsCounterCanvas");
  EXPECT_LE(hits.max.x, screen.x);
  EXPECT_LE(hits.max.y, screen.y);
  for (const char* piece :
       {"AdrenalineText", "AdrenalineBar", "GoldText", "GoldScrollbar", "PowerCanvas", "DoubleShoot_UI", "PauseButton",
        "GrenadeButton", "GrenadeScrollbar", "PAD", "Grenade_Ready_Sign", "Machinegun_Ready_Sign"}) {
    EXPECT_TRUE(apart(hits, rect_of(piece))) << piece;
  }
  // The lane between the soldier's limits, from where he stands to well ahead of him.
  const engine::SceneObject* camera = world.resolve(game::ST_Manager::MainCamera);
  ASSERT_TRUE(camera && camera->get<engine::Camera>());
  const float soldier_x = game::ST_Manager::PlayerFrontPosition;
  float lane_right = 0.0f;
  for (float ahead : {0.0f, 30.0f, 60.0f}) {
    for (float z : {-23.35f, 9.84f}) {
      const glm::vec3 at =
          engine::world_to_screen(*camera->get<engine::Camera>(), {soldier_x - ahead, 0.0f, z}, screen.x, screen.y);
      lane_right = std::max(lane_right, at.x);
    }
  }
  EXPECT_GE(hits.min.x, lane_right) << "the hit counter reaches over the lane";
}

TEST_P(HudLayoutTest, TheNumbersAreLargeEnoughToReadAtAGlance) {
  const float pixels_per_unit = engine::resolve_frame(*world.find("PAD")).scale.y;
  // At a phone's usual 160 dots an inch (more on most), 24 pixels are about 4 mm.
  for (const char* number : {"AdrenalineText", "GoldText", "PowerText", "HitsCounter_Text"}) {
    const auto* label = world.find(number)->get<engine::Text>();
    EXPECT_GE(static_cast<float>(label->font_size) * pixels_per_unit, 24.0f) << number;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{"Wide", {1280.0f, 720.0f}}, Screen{"Phone", {2400.0f, 1080.0f}},
                                           Screen{"Tablet", {1024.0f, 768.0f}}, Screen{"Portrait", {720.0f, 1280.0f}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
