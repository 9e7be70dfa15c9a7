#pragma once
// Running the hedgerow program from a test: a file's whole text, for its output, log and dump.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game::testing {

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace game::testing
