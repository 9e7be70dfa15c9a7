#pragma once
// The game running in a browser page: one world, booted from the page's file system, drawn and
// stepped by the web runner, with the browser's services installed. It lives until the page
// closes; main() returns as soon as it is running.
#include <memory>
#include <string>

#include "app/command_line.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace platform {
class AdvertCard;
class LogFile;
class OpenAlAudio;
class WebRunner;
}  // namespace platform

namespace app::web {

// Where the page's file system holds the labels' font (packed by the build beside the assets,
// see CMakeLists.txt).
inline constexpr const char* kFontFile = "/fonts/DejaVuSans.ttf";

struct WebGame {
  std::unique_ptr<platform::LogFile> log;  // every line to the page's console
  std::unique_ptr<engine::World> world;
  engine::Input* input = nullptr;
  platform::OpenAlAudio* sound = nullptr;  // the world's audio backend; opened by play()
  platform::AdvertCard* advert = nullptr;  // the installed advert service
  std::unique_ptr<platform::WebRunner> runner;
  ~WebGame();
};

// Boots the game with the page's options and starts drawing; false with the reason when the
// data cannot be loaded or the browser cannot draw.
bool start_web_game(const RunOptions& options, std::string& error);

// The running game; null before start_web_game succeeded.
WebGame* running_web_game();

// The player tapped the start cover: the sound device opens (inside the tap, so the browser
// lets it play) and the game steps from now on.
void play();

}  // namespace app::web
