/*
 * Keeps the game in one function-local static and builds it in order: log, world, systems, sound,
 * services, scene and last the runner, whose presence marks the game as running. Until then
 * running_web_game gives null and play does nothing. Once it runs, play opens the sound device and
 * then sets the runner playing; a call while it already plays is ignored.
 */
#include "app/web/web_game.h"

#include "app/asset_folder.h"
#include "app/game_program.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "platform/gles/advert_card.h"
#include "platform/openal/openal_audio.h"
#include "platform/posix/log_file.h"
#include "platform/web/browser_page_opener.h"
#include "platform/web/browser_settings_store.h"
#include "platform/web/browser_vibration.h"
#include "platform/web/browser_window_mode.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_runner.h"

namespace app::web {

namespace {

std::unique_ptr<WebGame>& the_game() {
  static std::unique_ptr<WebGame> game;
  return game;
}

// Stored settings in the browser, adverts as the desktop's card, web pages in a new tab, the
// phone's vibration and a page that cannot switch to fullscreen; analytics keep the in-memory
// stand-in.
platform::AdvertCard* install_browser_services(const engine::World& world) {
  engine::PlatformServices::install(std::make_unique<platform::BrowserSettingsStore>());
  engine::PlatformServices::install(std::make_unique<platform::BrowserPageOpener>());
  engine::PlatformServices::install(std::make_unique<platform::BrowserVibration>());
  engine::PlatformServices::install(std::make_unique<platform::BrowserWindowMode>());
  // The card reads the time through a reference to the world, so the world must outlive it. The
  // raw pointer is taken before the move, which leaves card empty.
  auto card = std::make_unique<platform::AdvertCard>([&world] { return world.time().unscaled_time; });
  platform::AdvertCard* advert = card.get();
  engine::PlatformServices::install(std::move(card));
  return advert;
}

}  // namespace

// Defined here because unique_ptr needs complete types to delete and the header only
// forward-declares them. Members go in reverse order, so the runner is destroyed before the world
// it was started with.
WebGame::~WebGame() = default;

bool start_web_game(const RunOptions& options, std::string& error) {
  // Kept until the page closes even when it cannot start: the log and the installed services
  // point into it.
  the_game() = std::make_unique<WebGame>();
  WebGame* game = the_game().get();
  if (!open_log("-", game->log, error)) return false;  // the page's console
  game->world = std::make_unique<engine::World>();
  engine::World& world = *game->world;
  engine::WorldScope scope(world);
  // Seeded before the boot, so that random draws made during it follow options.seed too.
  world.random().reseed(options.seed);
  game->input = &engine::add_standard_systems(world);
  auto sound = platform::OpenAlAudio::unopened();
  game->sound = sound.get();
  // The audio system takes ownership of the backend; the pointer saved above lets play() reach it
  // later.
  world.add_system(std::make_unique<engine::AudioSystem>(std::move(sound)));
  game->advert = install_browser_services(world);
  platform::web_audio::install_meter();

  const std::optional<std::string> assets = find_asset_folder(error);
  if (!assets) return false;
  if (!game::boot_game(world, {options.scene, options.data_dir, *assets + "/resources"}, error)) return false;
  platform::WebRunOptions run;
  run.steps_per_second = options.fps;
  run.advert = game->advert;
  run.font_path = kFontFile;
  game->runner = platform::WebRunner::start(world, *game->input, std::move(run), error);
  return game->runner != nullptr;
}

WebGame* running_web_game() {
  WebGame* game = the_game().get();
  // A start that failed midway leaves a WebGame without a runner, so the game pointer alone does
  // not prove that it runs.
  return game && game->runner ? game : nullptr;
}

void play() {
  WebGame* game = running_web_game();
  if (!game || game->runner->playing()) return;
  game->sound->open_device();
  platform::web_audio::install_meter();
  game->runner->play();
}

}  // namespace app::web
