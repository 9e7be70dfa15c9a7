#include "app/game_program.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/state_dump.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/log.h"
#include "engine/services/platform_services.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/shell/game_boot.h"
#include "platform/headless/analytics_file_log.h"
#include "platform/headless/file_settings_store.h"
#include "platform/headless/headless_runner.h"

namespace app {

namespace {

constexpr double kDefaultHeadlessSeconds = 60.0;

int fail(const std::string& message) {
  std::cerr << "hedgerow: " << message << '\n';
  return 2;
}

// Sends log lines to the file named on the command line; returns false if it cannot be opened.
bool open_log(const std::string& target, std::shared_ptr<std::ofstream>& file) {
  if (target.empty()) {
    engine::Log::set_sink({});
    return true;
  }
  if (target == "-") {
    engine::Log::set_sink([](double time, std::string_view message) {
      std::cout << engine::Log::format_line(time, message) << '\n';
    });
    return true;
  }
  file = std::make_shared<std::ofstream>(target, std::ios::binary | std::ios::trunc);
  if (!*file) return false;
  engine::Log::set_sink([file](double time, std::string_view message) {
    *file << engine::Log::format_line(time, message) << '\n';
  });
  return true;
}

bool read_script(const std::string& path, engine::InputScript& script, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the input file " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  engine::InputScriptError parse_error;
  std::optional<engine::InputScript> parsed = engine::parse_input_script(text.str(), parse_error);
  if (!parsed) {
    error = path + ":" + std::to_string(parse_error.line) + ": " + parse_error.message;
    return false;
  }
  script = std::move(*parsed);
  return true;
}

// The player's files live in the data folder; adverts stay the headless stand-in, and web pages
// are only logged in headless runs.
void install_platform_services(const RunOptions& options, const engine::World& world) {
  engine::PlatformServices::install(std::make_unique<platform::FileSettingsStore>(options.data_dir));
  engine::PlatformServices::install(std::make_unique<platform::AnalyticsFileLog>(
      options.data_dir, [&world] { return world.time().time; }));
}

}  // namespace

int run_game(const RunOptions& options) {
  engine::InputScript script;
  std::string error;
  if (!options.input_file.empty() && !read_script(options.input_file, script, error)) return fail(error);
  std::shared_ptr<std::ofstream> log_file;
  if (!open_log(options.log_file, log_file)) return fail("cannot write the log file " + options.log_file);

  if (!options.headless) {
    std::cerr << "hedgerow: this build has no window yet; running headless (see --help)\n";
  }
  int exit_code = 0;
  {
    auto world = std::make_unique<engine::World>();
    engine::WorldScope scope(*world);
    world->random().reseed(options.seed);
    engine::Input& input = engine::add_standard_systems(*world);

    install_platform_services(options, *world);
    game::BootOptions boot{options.scene, options.data_dir};
    if (!game::boot_game(*world, boot, error)) {
      exit_code = fail(error);
    } else {
      platform::HeadlessRunner runner(*world, input, options.fps);
      if (!options.input_file.empty()) runner.set_script(std::move(script));
      runner.run_for(options.seconds.value_or(kDefaultHeadlessSeconds));
      if (!options.dump_state_file.empty() && !write_state_dump(*world, options.dump_state_file, error)) {
        exit_code = fail(error);
      }
    }
  }
  engine::PlatformServices::reset();
  engine::Log::set_sink({});
  return exit_code;
}

}  // namespace app
