#pragma once
// Runs the game with parsed options: the log, the world, the game's boot, then the headless
// loop or the window, then the state dump. Returns the process exit code.
#include <fstream>
#include <memory>
#include <string>

#include "app/command_line.h"

namespace app {

int run_game(const RunOptions& options);

// Sends log lines where --log says: "" standard error, "-" standard output, else the file
// (kept open in file). False when the file cannot be opened.
bool open_log(const std::string& target, std::shared_ptr<std::ofstream>& file);

}  // namespace app
