// Stage 1 as the program plays it, on the real scenes and templates, with the pad held in the
// middle for a minute and every tutorial closed: every stain, flash, word and pop-up the stage
// shows goes within ten seconds of being made, none is left at the end, and gold arrives only
// with its pop-up, a hundred at a time.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/player/Player_Manager.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

using game::Player_Manager;
using game::UI_Manager;

constexpr int kFlightFrames = 24;
constexpr std::uint64_t kLongestLife = 600;  // frames: ten seconds

// The script of the run: the movement tutorial's OK, the pad held in the middle, and an OK press
// every half second, for the panels that open on the way.
std::string held_pad_script() {
  std::ostringstream script;
  script << "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
  for (int half = 14; half < 120; ++half) script << half * 0.5 << " click Ok_Button\n";
  return script.str();
}

// What the stage puts on its canvas for a moment: copies of templates under the canvas or its
// holders, but not the tutorial panels (they wait for their OK), the enemies' health bars (they
// live with their enemy) and the low-health edge (it stays while the adrenaline is low).
bool is_passing_effect(const engine::SceneObject& object, const engine::World& world) {
  const std::string& name = object.name();
  if (name.size() < 7 || name.compare(name.size() - 7, 7, "(Clone)") != 0) return false;
  if (name.rfind("Tutorial_", 0) == 0 || name.rfind("EN_H_DisplayerUI", 0) == 0 || name.rfind("LowHealthUI", 0) == 0)
    return false;
  const engine::SceneObject* parent = object.parent();
  return parent && (parent == world.resolve(UI_Manager::StageCanvas) ||
                    parent == world.resolve(UI_Manager::StageCanvasEffectsHolder) ||
                    parent == world.resolve(UI_Manager::StageCanvasHealthBarsHolder));
}

TEST(StageEffectsRun, EveryPassingEffectGoesWithinTenSecondsAndGoldLandsOnlyWithItsPopUp) {
  engine::Log::set_sink([](double, std::string_view) {});
  {
    game::testing::BootedStage stage(1, held_pad_script());
    ASSERT_TRUE(stage.booted);
    const engine::World& world = stage.world;

    std::map<std::uint64_t, std::uint64_t> first_seen;  // effect's handle -> frame
    std::vector<std::uint64_t> gold_pop_ups;            // frames in which a gold pop-up appeared
    std::vector<std::uint64_t> gold_landings;
    int effects_seen = 0;
    float gold = 0.0f;
    for (std::uint64_t frame = 0; frame < 3600; ++frame) {
      stage.runner->run_frames(1);
      for (const engine::SceneObject* object : world.all_objects()) {
        if (!is_passing_effect(*object, world)) continue;
        const std::uint64_t key = object->id().index * 0x100000000ull + object->id().generation;
        if (first_seen.emplace(key, frame).second) {
          ++effects_seen;
          const engine::SceneObject* label = object->child("Text");
          if (object->name() == "NumbersPopUpMotion(Clone)" && label && label->get<engine::Text>()->text == "+100") {
            gold_pop_ups.push_back(frame);
          }
        }
        ASSERT_LE(frame - first_seen[key], kLongestLife) << object->name() << " is still up";
      }
      if (Player_Manager::GoldInt_Current != gold) {
        EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current - gold, 100.0f) << "at frame " << frame;
        gold_landings.push_back(frame);
        gold = Player_Manager::GoldInt_Current;
      }
    }
    EXPECT_GT(effects_seen, 20) << "the stage showed its stains, flashes, words and pop-ups";
    for (const engine::SceneObject* object : world.all_objects()) {
      EXPECT_FALSE(is_passing_effect(*object, world)) << object->name() << " is left on the screen";
    }
    ASSERT_FALSE(gold_pop_ups.empty()) << "the soldier picked up gold";
    ASSERT_EQ(gold_landings.size(), gold_pop_ups.size());
    for (std::size_t i = 0; i < gold_pop_ups.size(); ++i) {
      EXPECT_EQ(gold_landings[i], gold_pop_ups[i] + kFlightFrames) << "gold pop-up " << i;
    }
  }
  engine::Log::set_sink({});
}

}  // namespace
