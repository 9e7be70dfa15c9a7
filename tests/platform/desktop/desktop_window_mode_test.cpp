// The player's fullscreen setting on the desktop switches the game window, both ways.
#include "platform/desktop/desktop_window_mode.h"

#include <gtest/gtest.h>

#include "tests/platform/desktop/test_frame.h"

namespace {

TEST(DesktopWindowMode, SwitchesTheWindowToFullscreenAndBack) {
  platform::WindowError error;
  std::unique_ptr<platform::GlWindow> window = test_frame::open_window(error);
  ASSERT_TRUE(window) << error.message;
  platform::DesktopWindowMode mode(*window);
  EXPECT_TRUE(mode.can_switch());
  EXPECT_FALSE(mode.fullscreen());
  mode.set_fullscreen(true);
  EXPECT_TRUE(mode.fullscreen());
  EXPECT_TRUE(window->fullscreen());
  mode.set_fullscreen(false);
  EXPECT_FALSE(mode.fullscreen());
}

}  // namespace
