#pragma once
// The fortress booted from the game's own files and stepped at 60 frames a second, with what
// the fortress tests read: the wave manager, the barriers, the banner, the enemies on the lane
// and the log.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/resources/RS_Manager.h"
#include "tests/game/booted_stage.h"

namespace game::testing {

class FortressTest : public ::testing::Test {
 protected:
  static constexpr int kFps = 60;

  void SetUp() override {
    engine::Log::set_sink([this](double, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { engine::Log::set_sink(nullptr); }

  void seconds(float s) { stage.runner->run_frames(static_cast<int>(s * kFps + 0.5f)); }
  void frames(int n) { stage.runner->run_frames(n); }
  engine::Input& input() { return *stage.world.system<engine::Input>(); }

  // Through the start-up: the first wave's banner at 5 s, its panel closed at once.
  void closes_start_panel() {
    seconds(5.0f);
    frames(1);
    input().click("Ok_Button");
    seconds(1.0f);
  }

  FortressStage_Manager& waves() { return *FortressStage_Manager::find_on_stage(); }

  std::vector<engine::SceneObject*> tagged(const char* tag) { return stage.world.find_all_with_tag(tag); }
  int count(const char* tag) { return static_cast<int>(tagged(tag).size()); }
  int named(std::string_view name) {
    int found = 0;
    for (engine::SceneObject* object : stage.world.all_objects()) found += object->name() == name ? 1 : 0;
    return found;
  }
  int enemies_on_lane() { return count("Enemy") + count("EnemySoldier"); }

  // Every enemy on the lane dies as a kill would take it.
  void kills_every_enemy() {
    for (const char* tag : {"Enemy", "EnemySoldier"}) {
      for (engine::SceneObject* enemy : tagged(tag)) {
        if (auto* behaviour = enemy->get<Enemy_Behaviour>()) behaviour->EnemyDies();
      }
    }
  }

  std::vector<FR_Barrier_Behaviour*> barriers() {
    std::vector<FR_Barrier_Behaviour*> found;
    for (engine::SceneObject* barrier : tagged("Barrier")) found.push_back(barrier->get<FR_Barrier_Behaviour>());
    return found;
  }

  // The text of the newest live copy of an object named name with a child "Text", or "".
  std::string newest_text(std::string_view name) {
    std::string text;
    for (engine::SceneObject* object : stage.world.all_objects()) {
      if (object->name() != name) continue;
      const engine::SceneObject* label = object->child("Text");
      if (const auto* shown = label ? label->get<engine::Text>() : nullptr) text = shown->text;
    }
    return text;
  }
  std::string banner() { return newest_text("WaveWarning(Clone)"); }
  std::string label(const char* name) {
    const auto* shown = part_of<engine::Text>(found_by_name(name));
    return shown ? shown->text : "<none>";
  }

  bool logged(std::string_view line) const {
    for (const std::string& entry : log) {
      if (entry == line) return true;
    }
    return false;
  }

  std::vector<std::string> log;
  BootedStage stage{5, ""};
};

}  // namespace game::testing
