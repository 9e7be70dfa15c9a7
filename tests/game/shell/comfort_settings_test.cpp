// The window's own fullscreen key goes through the same setting as the settings menu, so the
// stored choice follows the window whichever way the player switched it.
#include "game/shell/comfort_settings.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/services/platform_services.h"
#include "engine/services/remembered_window_mode.h"
#include "engine/settings/memory_settings.h"

namespace {

TEST(ComfortSettings, TheWindowKeyStoresTheModeItSwitchesTo) {
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  engine::PlatformServices::install(std::make_unique<engine::RememberedWindowMode>());
  engine::StoredSettings& settings = engine::PlatformServices::settings();

  game::toggle_fullscreen();
  EXPECT_TRUE(engine::PlatformServices::window_mode().fullscreen());
  EXPECT_EQ(settings.get(game::kFullscreenKey), 1);

  // The window left fullscreen some other way (the window manager): the key follows the
  // window, not the stored choice.
  engine::PlatformServices::window_mode().set_fullscreen(false);
  game::toggle_fullscreen();
  EXPECT_TRUE(engine::PlatformServices::window_mode().fullscreen());
  EXPECT_EQ(settings.get(game::kFullscreenKey), 1);

  game::toggle_fullscreen();
  EXPECT_FALSE(engine::PlatformServices::window_mode().fullscreen());
  EXPECT_EQ(settings.get(game::kFullscreenKey), 0);
  engine::PlatformServices::reset();
}

}  // namespace
