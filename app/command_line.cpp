#include "app/command_line.h"

#include <cmath>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace app {

namespace {

constexpr int kLastScene = 5;

std::string usage_error(const std::string& message) {
  return "hedgerow: " + message + "\nRun 'hedgerow --help' for the options.\n";
}

}  // namespace

std::string default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hedgerow";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hedgerow";
  return "hedgerow-data";
}

ParseResult parse_command_line(int argc, const char* const* argv) {
  RunOptions options;
  double seconds = -1.0;
  CLI::App cli{
      "Hedgerow: a Second World War lane shooter.\n"
      "Without --headless the game opens a window; with it, it runs at full speed with\n"
      "no window or sound, for tests and benchmarks."};
  cli.name("hedgerow");
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
  cli.add_option("--scene", options.scene,
                 "Start at scene index N: 0 main screen, 1-4 a new arcade run, 5 the fortress")
      ->check(CLI::Range(0, kLastScene));
  cli.add_option("--seconds", seconds,
                 "Run for T seconds of game time, then exit 0 (default: 60 headless; a window\n"
                 "runs until it is closed)")
      ->check(CLI::Range(0.0, 1.0e6));
  cli.add_option("--fps", options.fps, "Fixed simulation steps per second (default 60)")
      ->check(CLI::Range(1.0, 1000.0));
  cli.add_option("--seed", options.seed, "Random seed; one seed makes a whole run repeatable");
  cli.add_option("--data-dir", options.data_dir,
                 "Folder for stored settings and other player files (default: " + default_data_dir() + ")");
  cli.add_option("--input", options.input_file,
                 "Scripted input, one event per line: '<s> down <x> <y>', '<s> move <x> <y>',\n"
                 "'<s> up', '<s> click <Name>', '<s> key <Name>' (x, y: screen fractions from\n"
                 "the bottom-left; s: seconds of run time)");
  cli.add_option("--log", options.log_file, "Write the log to FILE ('-' for standard output)");
  cli.add_option("--dump-state", options.dump_state_file,
                 "At exit, write the run's state as JSON: scene, scene_name, frame, time;\n"
                 "objects (count by tag); statics ('Class.Field': value); ui (each named UI\n"
                 "element, a repeated name as 'name#2'...: active, text, text_color, sprite,\n"
                 "color, group_alpha, interactable, blocks_input, scrollbar_size, as it has\n"
                 "them); audio (played: starts by sound key or music clip; looping: each\n"
                 "speaker still looping, its clip and volume)");
  cli.add_option("--screenshot", options.screenshot_file,
                 "Run in a window (or offscreen, silently), write a PNG of the frame at\n"
                 "--seconds, exit");
  cli.footer(
      "In the window: hold the pad with the mouse or a finger and slide to steer; F11\n"
      "toggles fullscreen; F3 shows frame times. A game controller's left stick or d-pad\n"
      "holds the pad and steers (its right shoulder button or trigger fires standing), A\n"
      "throws the grenade, and start is the Escape key.\n"
      "Assets are read from $HEDGEROW_ASSETS if set, else from 'assets' next to the\n"
      "program, else from ../share/hedgerow beside its folder (an installed copy).");

  ParseResult result;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.output = cli.help();
    return result;
  } catch (const CLI::ParseError& error) {
    result.exit_code = 2;
    result.output = usage_error(error.what());
    return result;
  }
  if (seconds >= 0.0) options.seconds = seconds;
  if (!options.screenshot_file.empty() && !options.seconds) {
    result.exit_code = 2;
    result.output = usage_error("--screenshot needs --seconds T (the game time of the picture)");
    return result;
  }
  if (!options.screenshot_file.empty() && options.headless) {
    result.exit_code = 2;
    result.output = usage_error("--screenshot draws the game, so it cannot run with --headless");
    return result;
  }
  if (options.data_dir.empty()) options.data_dir = default_data_dir();
  result.options = options;
  return result;
}

}  // namespace app
