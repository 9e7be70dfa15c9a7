// Feeds arbitrary arguments to the hedgerow command line: the bytes split at each NUL into
// at most 32 arguments. It must never crash; what it accepts is in range, and what it refuses
// gets exit code 2 and at most three lines with no control characters but their line breaks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

constexpr std::size_t kMostArguments = 32;

bool prints_safely(const std::string& output) {
  int lines = 0;
  for (const char c : output) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') ++lines;
    if ((byte < 0x20 && c != '\n') || byte == 0x7f) return false;
  }
  return lines <= 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"hedgerow"};
  std::string current;
  for (std::size_t i = 0; i < size && arguments.size() < kMostArguments; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty() && arguments.size() < kMostArguments) arguments.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  const app::ParseResult result = app::parse_command_line(static_cast<int>(argv.size()), argv.data());
  if (result.options) {
    const app::RunOptions& options = *result.options;
    if (!(options.fps >= 1.0 && options.fps <= 1000.0)) std::abort();
    if (options.seconds && !(*options.seconds >= 0.0 && *options.seconds <= 1.0e6)) std::abort();
    if (options.scene < 0 || options.scene > 5) std::abort();
    return 0;
  }
  if (result.exit_code == 2 && !prints_safely(result.output)) std::abort();
  if (result.exit_code != 0 && result.exit_code != 2) std::abort();
  return 0;
}
