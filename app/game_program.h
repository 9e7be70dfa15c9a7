#pragma once
// Runs the game with parsed options: the log, the world, the game's boot, then the headless
// loop or the window, then the state dump. Returns the process exit code.
#include "app/command_line.h"

namespace app {

int run_game(const RunOptions& options);

}  // namespace app
