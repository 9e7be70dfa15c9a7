// The stage-select shell on its real scene: a stage button switches the screen's canvas off and
// makes the stage the active scene a second later; quitting from the shell's pause menu switches
// the canvas on again, takes the stage and its managers away and lets game time run.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/shell/Game_Manager.h"
#include "game/stage/ST_Manager.h"

namespace {

using game::Game_Manager;

constexpr float kStep = 1.0f / 60.0f;

class StageSelectTest : public ::testing::Test {
 protected:
  StageSelectTest() : scope(world) {
    input = &engine::add_standard_systems(world);
    std::string error;
    EXPECT_TRUE(game::boot_game(world, {game::kStageSelectSceneIndex, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    run(1);
  }
  ~StageSelectTest() override {
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kStep);
  }
  void click(const char* button) {
    input->click(button);
    run(1);
  }
  bool screen_shown() const { return world.find_with_tag("InicialScreenCanvas")->get<engine::Canvas>()->enabled(); }

  engine::World world;
  engine::WorldScope scope;
  engine::Input* input = nullptr;
};

TEST_F(StageSelectTest, AStageComesOnTopAndQuittingGivesTheScreenBack) {
  EXPECT_TRUE(screen_shown());
  EXPECT_FALSE(Game_Manager::RunsAStage());
  click("Stage03Button");
  run(1);
  EXPECT_FALSE(screen_shown());
  EXPECT_TRUE(world.scene_loaded(3));
  EXPECT_TRUE(world.scene_loaded(game::kStageSelectSceneIndex)) << "loaded on top, not instead";
  EXPECT_EQ(world.active_scene_index(), game::kStageSelectSceneIndex);
  EXPECT_EQ(game::ST_Manager::CurrentStageBuildIndex, 3) << "the stage reads its own scene";
  EXPECT_TRUE(Game_Manager::RunsAStage());
  run(60);
  EXPECT_EQ(world.active_scene_index(), 3);

  Game_Manager::PauseMenuOpens();
  Game_Manager::PauseMenuOpens();  // a second call opens no second menu
  EXPECT_EQ(world.find_all_with_tag("PauseMenu").size(), 1u);
  EXPECT_FLOAT_EQ(world.time_scale(), 0.0f);
  click("QuitButton");
  run(2);
  EXPECT_TRUE(screen_shown());
  EXPECT_FALSE(world.scene_loaded(3));
  EXPECT_EQ(world.active_scene_index(), game::kStageSelectSceneIndex);
  EXPECT_EQ(world.find("00_STAGE_MANAGERS"), nullptr);
  EXPECT_FLOAT_EQ(world.time_scale(), 1.0f);
  EXPECT_FALSE(Game_Manager::RunsAStage());
}

}  // namespace
