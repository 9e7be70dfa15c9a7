#pragma once
// The command line of `hedgerow`, a public interface: tests, benchmarks and reviewers drive
// the game through it.
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_mode.h"

namespace app {

struct RunOptions {
  bool headless = false;
  int scene = 0;
  std::optional<double> seconds;  // run time in game seconds; none = until the window closes
  double fps = 60.0;
  std::uint32_t seed = 1;
  std::string data_dir;  // empty = the default player data folder
  std::string input_file;
  std::string log_file;  // "-" = standard output; empty = standard error
  std::string dump_state_file;
  std::string screenshot_file;
  // The autoplay bot plays (app/autoplay/autoplay_bot.h); none = a person does.
  std::optional<autoplay::Mode> autoplay;
  // The folder holding the game's resources/; empty = found at run time (app/asset_folder.h).
  // No option sets it: $HEDGEROW_ASSETS overrides the search.
  std::string asset_dir;
};

struct ParseResult {
  std::optional<RunOptions> options;  // none when the program should exit
  int exit_code = 0;                  // 0 after --help, 2 after a bad argument
  std::string output;                 // help text or the error (at most three lines)
};

ParseResult parse_command_line(int argc, const char* const* argv);

// $XDG_DATA_HOME/hedgerow, else ~/.local/share/hedgerow, else ./hedgerow-data.
std::string default_data_dir();

}  // namespace app
