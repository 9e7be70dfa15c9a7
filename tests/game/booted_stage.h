#pragma once
// A stage booted in this process from the game's own files, as the program boots it (settings
// in memory), stepped by the program's fixed-step runner at 60 frames a second with a scripted
// input, so that a test can watch its objects and statics while it runs.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "platform/common/fixed_step_runner.h"

namespace game::testing {

class BootedStage {
 public:
  BootedStage(int scene, const std::string& script) {
    engine::Input& input = engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    booted = game::boot_game(world, {scene, "", HEDGEROW_SOURCE_RESOURCES}, error);
    EXPECT_TRUE(booted) << error;
    runner.emplace(world, input, 60.0);
    engine::InputScriptError parse_error;
    auto parsed = engine::parse_input_script(script, parse_error);
    EXPECT_TRUE(parsed.has_value()) << "script line " << parse_error.line << ": " << parse_error.message;
    if (parsed) runner->set_script(std::move(*parsed));
  }
  ~BootedStage() { engine::PlatformServices::reset(); }
  BootedStage(const BootedStage&) = delete;
  BootedStage& operator=(const BootedStage&) = delete;

  engine::World world;
  engine::WorldScope scope{world};
  bool booted = false;
  std::optional<platform::FixedStepRunner> runner;
};

}  // namespace game::testing
