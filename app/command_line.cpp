/*
 * Turns the program's arguments into RunOptions, or into a text to print and an exit code. CLI11
 * fills the flags and strings directly, while the numbers arrive as text and are converted by
 * read_numbers. Checks between options follow, and read_autoplay comes last because it depends on
 * the scene and the input file. The first problem ends the parse with exit code 2, and
 * result.options is assigned only when every check has passed.
 */
#include "app/command_line.h"

#include <cstdint>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/input/key_names.h"
#include "engine/text/decimal_number.h"
#include "engine/text/escaped_text.h"

namespace app {

namespace {

constexpr int kLastScene = 6;
constexpr int kFortressScene = 5;
// The range messages and the help text spell out this limit and the two step limits by hand, so a
// change here must be made there too.
constexpr double kLongestRun = 1.0e6;
constexpr double kFewestSteps = 1.0;
constexpr double kMostSteps = 1000.0;

std::string usage_error(const std::string& message) {
  // The message can quote what the user typed, so it passes through escaped_text before it is
  // printed.
  return "hedgerow: " + engine::escaped_text(message) + "\nRun 'hedgerow --help' for the options.\n";
}

std::string bad_number(const std::string& option, const std::string& what, const std::string& text) {
  // Quotes at most 32 bytes of the text, so a huge argument cannot flood the message.
  return option + " expects " + what + ", not '" + text.substr(0, 32) + "'";
}

// The numbers of the command line, each read as text and converted here: CLI11 takes "nan",
// "inf" and hex floats, and NaN passes any range check.
struct NumberTexts {
  std::string scene, seconds, fps, seed;
};

// Sets the options given from their texts; the problem with the first one that is wrong.
std::optional<std::string> read_numbers(const CLI::App& cli, const NumberTexts& texts, RunOptions& options) {
  // Asks whether the option appeared at all, so options left out keep their defaults. get_option
  // throws for a name that was never registered, so these names must match those in
  // parse_command_line.
  const auto given = [&cli](const char* option) { return cli.get_option(option)->count() > 0; };
  if (given("--scene")) {
    const std::optional<std::int64_t> scene = engine::parse_whole_number(texts.scene, 0, kLastScene);
    if (!scene) return bad_number("--scene", "a scene index from 0 to " + std::to_string(kLastScene), texts.scene);
    options.scene = static_cast<int>(*scene);
  }
  if (given("--seed")) {
    // Parsed as 64 bits so that the top value, 4294967295, fits before the cast to 32 bits.
    const std::optional<std::int64_t> seed = engine::parse_whole_number(texts.seed, 0, UINT32_MAX);
    if (!seed) return bad_number("--seed", "a whole number from 0 to 4294967295", texts.seed);
    options.seed = static_cast<std::uint32_t>(*seed);
  }
  const auto in_range = [](std::optional<double> value, double lowest, double highest) {
    // Both ends are allowed, and a text that gave no number fails first. The test is written as
    // what to accept, so a NaN would fail it too.
    return value && *value >= lowest && *value <= highest;
  };
  if (given("--seconds")) {
    const std::optional<double> value = engine::parse_decimal(texts.seconds);
    if (!in_range(value, 0.0, kLongestRun))
      return bad_number("--seconds", "a decimal from 0 to 1000000", texts.seconds);
    options.seconds = *value;
  }
  if (given("--fps")) {
    const std::optional<double> value = engine::parse_decimal(texts.fps);
    if (!in_range(value, kFewestSteps, kMostSteps)) return bad_number("--fps", "a decimal from 1 to 1000", texts.fps);
    options.fps = *value;
  }
  return std::nullopt;
}

// The bot's mode: as named, else the fortress when it starts there, else the arcade.
std::optional<std::string> read_autoplay(const CLI::App& cli, const std::string& text, RunOptions& options) {
  // Without the option, options.autoplay is left untouched and none of the checks below apply.
  if (cli.get_option("--autoplay")->count() == 0) return std::nullopt;
  if (!options.input_file.empty()) return std::string("--autoplay plays by itself, so it takes no --input");
  if (options.scene > kFortressScene) return std::string("--autoplay plays from scenes 0 to 5");
  const bool fortress_scene = options.scene == kFortressScene;
  // A bare --autoplay leaves the text empty, and the scene decides: --scene 5 gives the fortress,
  // --scene 2 the arcade.
  if (text.empty()) {
    options.autoplay = fortress_scene ? autoplay::Mode::Fortress : autoplay::Mode::Arcade;
    return std::nullopt;
  }
  // mode_named matches exact lower-case names, so "Arcade" is refused.
  options.autoplay = autoplay::mode_named(text);
  if (!options.autoplay) return "--autoplay expects arcade or fortress, not '" + text.substr(0, 32) + "'";
  // Scenes 1 to 4 belong to the arcade and 5 to the fortress, while the main screen can start
  // either. So "fortress" with --scene 3 is an error, and so is "arcade" with --scene 5.
  const bool arcade_scene = options.scene >= 1 && options.scene < kFortressScene;
  if ((*options.autoplay == autoplay::Mode::Arcade && fortress_scene) ||
      (*options.autoplay == autoplay::Mode::Fortress && arcade_scene))
    return "--autoplay " + text + " cannot start on --scene " + std::to_string(options.scene);
  return std::nullopt;
}

}  // namespace

// Tries XDG_DATA_HOME, then HOME, and treats an empty variable as unset. With neither, the result
// is a relative path, so it depends on the working directory.
std::string default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hedgerow";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hedgerow";
  return "hedgerow-data";
}

ParseResult parse_command_line(int argc, const char* const* argv) {
  RunOptions options;
  CLI::App cli{
      "Hedgerow: a Second World War lane shooter.\n"
      "Without --headless the game opens a window; with it, it runs at full speed with\n"
      "no window or sound, for tests and benchmarks."};
  cli.name("hedgerow");
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
  // CLI11 keeps references to the variables bound below and writes to them during parse, so they
  // must stay alive until then.
  NumberTexts numbers;
  cli.add_option("--scene", numbers.scene,
                 "Start at scene index N: 0 main screen, 1-4 a new arcade run, 5 the fortress,\n"
                 "6 the stage-select screen (it loads a stage on top of itself)")
      ->type_name("N");
  cli.add_option("--seconds", numbers.seconds,
                 "Run for T seconds of game time (0 to 1000000), then exit 0 (default: 60\n"
                 "headless; a window runs until it is closed)")
      ->type_name("T");
  cli.add_option("--fps", numbers.fps, "Fixed simulation steps per second, 1 to 1000 (default 60)")->type_name("F");
  cli.add_option("--seed", numbers.seed, "Random seed; one seed makes a whole run repeatable")->type_name("S");
  // The default appears only in the help text here; data_dir itself stays empty until it is filled
  // in at the end.
  cli.add_option("--data-dir", options.data_dir,
                 "Folder for stored settings and other player files; one game at a time saves\n"
                 "there (default: " +
                     default_data_dir() + ")");
  // The key list is taken from key_names_text, so the help needs no list of its own.
  cli.add_option("--input", options.input_file,
                 "Scripted input (at most 1 MiB), one event per line: '<s> down <x> <y>',\n"
                 "'<s> move <x> <y>', '<s> up', '<s> click <Name>', '<s> key <Key>' (x, y: screen\n"
                 "fractions from the bottom-left; s: seconds of run time; '#' after a blank\n"
                 "starts a comment; Key: " +
                     engine::key_names_text() + ")")
      ->type_name("FILE");
  cli.add_option("--log", options.log_file,
                 "Write the log to FILE ('-' for standard output) line by line; without it\n"
                 "only warnings go to standard error")
      ->type_name("FILE");
  cli.add_option("--dump-state", options.dump_state_file,
                 "At exit, write the run's state as JSON: scene, scene_name, frame, time;\n"
                 "objects (count by tag); statics ('Class.Field': value); ui (each named UI\n"
                 "element, a repeated name as 'name#2'...: active, text, text_color, sprite,\n"
                 "color, group_alpha, interactable, blocks_input, scrollbar_size, as it has\n"
                 "them); audio (played: starts by sound key or music clip; looping: each\n"
                 "speaker still looping, its clip, volume and heard_volume; channels: the\n"
                 "player's music and effects volumes)");
  std::string autoplay_mode;
  // expected(0, 1) makes the value optional, so --autoplay can stand alone; read_autoplay then
  // chooses the mode.
  cli.add_option("--autoplay", autoplay_mode,
                 "The bot plays by itself, through the pad, the grenade button and the menus'\n"
                 "buttons: MODE arcade (the default) or fortress, from the main screen or from\n"
                 "--scene N, and starts its mode again after a run or a game over; it logs each\n"
                 "stage cleared, continue, wave reached and game over")
      ->expected(0, 1)
      ->type_name("[MODE]");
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
    // CLI11 reports both help and errors by throwing. CallForHelp derives from ParseError, so it
    // has to be caught first, or asking for help would end as a usage error.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // exit_code keeps its initial value here, since asking for help is not a failure.
    result.output = cli.help();
    return result;
  } catch (const CLI::ParseError& error) {
    result.exit_code = 2;
    result.output = usage_error(error.what());
    return result;
  }
  // A failure may leave some numbers already written to options. That does no harm, as options is
  // a local that reaches the result only at the end.
  if (const std::optional<std::string> problem = read_numbers(cli, numbers, options)) {
    result.exit_code = 2;
    result.output = usage_error(*problem);
    return result;
  }
  // Has to follow read_numbers, which is what sets seconds; before it, every screenshot request
  // would look as if the time were absent.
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
  // Also needs read_numbers to have run, because the allowed modes depend on options.scene.
  if (const std::optional<std::string> problem = read_autoplay(cli, autoplay_mode, options)) {
    result.exit_code = 2;
    result.output = usage_error(*problem);
    return result;
  }
  // Filled in after parsing, so callers that receive options always get a non-empty data folder.
  if (options.data_dir.empty()) options.data_dir = default_data_dir();
  result.options = options;
  return result;
}

}  // namespace app
