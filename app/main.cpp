// hedgerow: the game program. See --help for the command line.
#include <iostream>

#include "app/command_line.h"
#include "app/game_program.h"
#include "app/window_program.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::parse_command_line(argc, argv);
  if (!parsed.options) {
    (parsed.exit_code == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exit_code;
  }
  if (app::hands_over_to_window_program(*parsed.options)) return app::start_window_program(argv);
  return app::run_game(*parsed.options);
}
