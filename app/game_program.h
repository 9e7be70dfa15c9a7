#pragma once
// Runs the game with parsed options: the log, the world, the game's boot, then the headless
// loop or the window, then the state dump. Returns the process exit code.
#include <memory>
#include <string>

#include "app/command_line.h"

namespace platform {
class LogFile;
}

namespace app {

int run_game(const RunOptions& options);

// Sends every log line to the target --log names ("-" standard output, else the file, kept in
// file), line by line; false with error set when the file cannot be written. Without a target
// the log keeps its default.
bool open_log(const std::string& target, std::unique_ptr<platform::LogFile>& file, std::string& error);

}  // namespace app
