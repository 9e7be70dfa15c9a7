// The window's icon: the game's own, read from assets/icons; a file that cannot be read leaves
// the window as it is with one log line.
#include "platform/desktop/window_icon.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/captured_log.h"

namespace {

class WindowIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the hint while video starts, so it must be set before SDL_InitSubSystem; the
    // offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("Hedgerow", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
};

TEST_F(WindowIconTest, TheGamesIconIsSetAndABadFileIsSaidInTheLog) {
  CapturedLog log;
  EXPECT_TRUE(platform::set_window_icon(window, HEDGEROW_SOURCE_DIR "/assets/icons/hedgerow-64.png"));
  // No line from the good icon, so the two counted below come from the two bad files.
  EXPECT_TRUE(log.lines.empty());

  const std::string missing = HEDGEROW_TEST_BINARY_DIR "/no-such-icon.png";
  EXPECT_FALSE(platform::set_window_icon(window, missing));
  const std::string broken = HEDGEROW_TEST_BINARY_DIR "/broken-icon.png";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the icon is read.
  std::ofstream(broken) << "not a picture";
  EXPECT_FALSE(platform::set_window_icon(window, broken));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "Window icon " + missing + " not set: the file cannot be read");
  // rfind from position 0 matches only at the start, so whatever follows the fixed text is left
  // open.
  EXPECT_EQ(log.lines[1].rfind("Window icon " + broken + " not set: not a readable PNG", 0), 0u) << log.lines[1];
}

}  // namespace
