#include "app/game_program.h"

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "app/asset_folder.h"
#include "app/autoplay/autoplay_bot.h"
#include "app/run_replay.h"
#include "app/scratch_folder.h"
#include "app/state_dump.h"
#include "app/text_file.h"
#include "app/writable_file.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/log.h"
#include "engine/replay/run_recorder.h"
#include "engine/services/platform_services.h"
#include "engine/standard_systems.h"
#include "engine/text/escaped_text.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/shell/comfort_settings.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/posix/analytics_file_log.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/log_file.h"
#include "platform/posix/url_launcher.h"
#ifdef HEDGEROW_HAS_DESKTOP
#include "platform/desktop/desktop_runner.h"
#include "platform/desktop/gamepads.h"
#include "platform/gles/advert_card.h"
#include "platform/openal/openal_audio.h"
#endif

namespace platform {
// The desktop's advert service, game controllers and sound; absent from builds without a window.
class AdvertCard;
class Gamepads;
class OpenAlAudio;
}  // namespace platform

namespace app {

namespace {

constexpr double kDefaultHeadlessSeconds = 60.0;

// Messages may quote file names and file text: their lines are printed escaped.
int fail(const std::string& message) {
  std::cerr << "hedgerow: " << engine::escaped_lines(message) << '\n';
  return 2;
}

// Input scripts are short text files; a larger file (or a device such as /dev/zero) is
// refused after reading this much.
constexpr std::size_t kLargestInputScript = std::size_t{1} << 20;

bool read_script(const std::string& path, engine::InputScript& script, std::string& error) {
  std::string text;
  if (!read_text_file(path, "input file", kLargestInputScript, text, error)) return false;
  engine::InputScriptError parse_error;
  std::optional<engine::InputScript> parsed = engine::parse_input_script(text, parse_error);
  if (!parsed) {
    error = path + ":" + std::to_string(parse_error.line) + ": " + parse_error.message;
    return false;
  }
  script = std::move(*parsed);
  return true;
}

// The files a run writes, checked before it starts.
bool outputs_writable(const RunOptions& options, std::string& error) {
  const std::pair<const char*, const std::string&> outputs[] = {{"recording", options.record_file},
                                                                {"state dump", options.dump_state_file},
                                                                {"screenshot", options.screenshot_file}};
  for (const auto& [what, path] : outputs) {
    if (path.empty()) continue;
    if (const std::optional<std::string> problem = unwritable_file_problem(path)) {
      error = std::string("cannot write the ") + what + " " + path + ": " + *problem;
      return false;
    }
  }
  return true;
}

// A window run of this build: not --headless, and the build has a window.
bool windowed(const RunOptions& options) {
#ifdef HEDGEROW_HAS_DESKTOP
  return !options.headless;
#else
  (void)options;
  return false;
#endif
}

// What a window run draws or reads of the services it installs.
struct WindowServices {
  platform::AdvertCard* advert = nullptr;
  platform::Gamepads* gamepads = nullptr;  // none for a screenshot
};

// The player's files live in the data folder. In a window, web pages open in the browser,
// adverts are a full-screen card and the game controllers rumble for a vibration; headless
// runs keep the stand-ins that only log or record.
WindowServices install_platform_services(const RunOptions& options, const engine::World& world) {
  engine::PlatformServices::install(
      std::make_unique<platform::AnalyticsFileLog>(options.data_dir, [&world] { return world.time().time; }));
  if (!windowed(options)) return {};
  engine::PlatformServices::install(std::make_unique<platform::UrlLauncher>());
  WindowServices window;
#ifdef HEDGEROW_HAS_DESKTOP
  auto card = std::make_unique<platform::AdvertCard>([&world] { return world.time().unscaled_time; });
  window.advert = card.get();
  engine::PlatformServices::install(std::move(card));
  if (options.screenshot_file.empty()) {
    auto gamepads = std::make_unique<platform::Gamepads>();
    window.gamepads = gamepads.get();
    engine::PlatformServices::install(std::move(gamepads));
  }
#endif
  return window;
}

// Sound: in a window through the sound card, whose device the runner opens once the window is
// up (returned for it); headless runs record the requests. Either way the world has the same
// audio system, so a window run plays the same game as a headless one.
platform::OpenAlAudio* add_audio(engine::World& world, const RunOptions& options) {
  std::unique_ptr<engine::AudioBackend> backend;
  platform::OpenAlAudio* sound_card = nullptr;
#ifdef HEDGEROW_HAS_DESKTOP
  if (windowed(options)) {
    auto audio = platform::OpenAlAudio::unopened();
    sound_card = audio.get();
    backend = std::move(audio);
  }
#else
  (void)options;
#endif
  if (!backend) backend = std::make_unique<platform::RecordingAudioBackend>(world);
  world.add_system(std::make_unique<engine::AudioSystem>(std::move(backend)));
  return sound_card;
}

// Runs the booted world in the window, or headless when asked or when the build has no window.
// Returns the exit code. asset_dir: where the game's icon is, for the window.
int run_world(engine::World& world, engine::Input& input, const RunOptions& options, engine::InputScript script,
              const WindowServices& services, platform::OpenAlAudio* sound_card, const std::string& asset_dir) {
  std::optional<autoplay::AutoplayBot> bot;
  std::function<void()> before_step;
  if (options.autoplay) {
    bot.emplace(world, input, *options.autoplay);
    before_step = [&bot] { bot->before_step(); };
  }
#ifdef HEDGEROW_HAS_DESKTOP
  if (!options.headless) {
    platform::DesktopRunOptions desktop;
    desktop.steps_per_second = options.fps;
    desktop.seconds = options.seconds;
    desktop.screenshot_file = options.screenshot_file;
    desktop.window.width = options.window_width;
    desktop.window.height = options.window_height;
    if (!options.input_file.empty()) desktop.script = std::move(script);
    desktop.before_step = before_step;
    desktop.window.icon_file = asset_dir + "/icons/hedgerow-64.png";
    desktop.advert = services.advert;
    desktop.audio = sound_card;
    desktop.gamepads = services.gamepads;
    // The scene's pad and grenade button, which a controller plays.
    desktop.gamepad_targets = {"PAD", "GrenadeButton"};
    desktop.toggle_fullscreen = game::toggle_fullscreen;
    platform::WindowError error;
    if (platform::run_desktop(world, input, desktop, error)) return 0;
    if (error.no_display) {
      std::cerr << "hedgerow: " << error.message
                << "; play with --headless, or save a picture with --screenshot FILE --seconds T\n";
      return 1;
    }
    return fail(error.message);
  }
#else
  (void)services;
  (void)sound_card;
  (void)asset_dir;
  if (!options.headless) std::cerr << "hedgerow: this build has no window; running headless (see --help)\n";
#endif
  platform::FixedStepRunner runner(world, input, options.fps);
  if (!options.input_file.empty()) runner.set_script(std::move(script));
  runner.set_before_step(before_step);
  runner.run_for(options.seconds.value_or(kDefaultHeadlessSeconds));
  return 0;
}

// The stored settings, in the data folder; the store stays installed until the run ends.
platform::FileSettingsStore& install_settings(const RunOptions& options) {
  auto store = std::make_unique<platform::FileSettingsStore>(options.data_dir);
  platform::FileSettingsStore& settings = *store;
  engine::PlatformServices::install(std::move(store));
  return settings;
}

// A replay runs as its recording started: same seed, fps and scene, in a scratch data folder
// unless one was named.
bool take_recorded_start(const engine::RunRecording& recording, RunOptions& options,
                         std::unique_ptr<ScratchFolder>& scratch, std::string& error) {
  options.seed = recording.start.seed;
  options.fps = recording.start.fps;
  options.scene = recording.start.scene;
  if (!options.data_dir.empty()) return true;
  scratch = ScratchFolder::create(error);
  if (!scratch) return false;
  options.data_dir = scratch->path();
  return true;
}

// The recording's lines go to the file as they are made.
std::unique_ptr<engine::RunRecorder> start_recording(engine::World& world, engine::Input& input,
                                                     const RunOptions& options, const engine::SettingsValues& settings,
                                                     platform::LogFile& file) {
  const engine::RecordingStart start{options.seed, options.fps, options.scene, settings};
  return std::make_unique<engine::RunRecorder>(world, input, start, [&file](const std::string& lines) {
    file.write_line(std::string_view(lines).substr(0, lines.size() - 1));  // without its last newline
  });
}

}  // namespace

bool open_log(const std::string& target, std::unique_ptr<platform::LogFile>& file, std::string& error) {
  if (target.empty()) return true;
  file = target == "-" ? platform::LogFile::standard_output() : platform::LogFile::create(target, error);
  if (!file) return false;
  engine::Log::set_sink([log = file.get()](double time, std::string_view message) {
    log->write_line(engine::Log::format_line(time, message));
  });
  return true;
}

int run_game(const RunOptions& given) {
  RunOptions options = given;
  engine::InputScript script;
  engine::RunRecording recording;
  std::unique_ptr<ScratchFolder> scratch;  // outlives the stored settings kept in it
  std::string error;
  if (!options.input_file.empty() && !read_script(options.input_file, script, error)) return fail(error);
  const bool replay = !options.replay_file.empty();
  if (replay && !read_recording(options.replay_file, recording, error)) return fail(error);
  if (replay && !take_recorded_start(recording, options, scratch, error)) return fail(error);
  if (!outputs_writable(options, error)) return fail(error);
  std::string asset_dir = options.asset_dir;
  if (asset_dir.empty()) {
    const std::optional<std::string> found = find_asset_folder(error);
    if (!found) return fail(error);
    asset_dir = *found;
  }
  std::unique_ptr<platform::LogFile> record_file;
  if (!options.record_file.empty() && !(record_file = platform::LogFile::create(options.record_file, error))) {
    return fail(error);
  }
  std::unique_ptr<platform::LogFile> log_file;
  if (!open_log(options.log_file, log_file, error)) return fail(error);

  int exit_code = 0;
  {
    auto world = std::make_unique<engine::World>();
    engine::WorldScope scope(*world);
    world->random().reseed(options.seed);
    engine::Input& input = engine::add_standard_systems(*world);
    platform::OpenAlAudio* sound_card = add_audio(*world, options);

    platform::FileSettingsStore& settings = install_settings(options);
    if (replay) settings.replace_all(recording.start.settings);
    const engine::SettingsValues settings_at_start = settings.values();
    const WindowServices services = install_platform_services(options, *world);
    game::BootOptions boot{options.scene, options.data_dir, asset_dir + "/resources"};
    if (!game::boot_game(*world, boot, error)) {
      exit_code = fail(error);
    } else {
      engine::RunRecorder* recorder = nullptr;
      if (record_file) {
        auto system = start_recording(*world, input, options, settings_at_start, *record_file);
        recorder = system.get();
        world->add_system(std::move(system));
      }
      exit_code = replay ? replay_recording(*world, input, recording, options.replay_file, std::cout, std::cerr)
                         : run_world(*world, input, options, std::move(script), services, sound_card, asset_dir);
      if (recorder) recorder->finish();
      // A replay that differs dumps the state where it stopped, to show what differs.
      const bool ran = exit_code == 0 || (replay && exit_code == 1);
      if (ran && !options.dump_state_file.empty() && !write_state_dump(*world, options.dump_state_file, error)) {
        exit_code = fail(error);
      }
    }
  }
  engine::PlatformServices::reset();
  engine::Log::set_sink({});
  return exit_code;
}

}  // namespace app
