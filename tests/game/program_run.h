#pragma once
// Running the hedgerow program from a test: a file's whole text, for its output, log and dump,
// and a headless run with an input script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::testing {

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the built program headless from `scene` for `seconds`, with the input script
// folder/play.txt and the player files in folder/data (which must exist); the log goes to
// folder/log.txt. `environment` ("NAME=value ...") is set for the program alone. Expects a
// clean exit and returns the state dump.
inline nlohmann::json run_headless(const std::filesystem::path& folder, int scene, double seconds,
                                   const std::string& environment = "") {
  const std::filesystem::path dump = folder / "state.json";
  const std::string command =
      environment + " timeout 280 " HEDGEROW_TEST_BINARY_DIR "/app/hedgerow --headless --scene " +
      std::to_string(scene) + " --seconds " + std::to_string(seconds) + " --data-dir " + (folder / "data").string() +
      " --input " + (folder / "play.txt").string() + " --log " + (folder / "log.txt").string() + " --dump-state " +
      dump.string() + " >" + (folder / "out.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << read_file(folder / "out.txt");
  return nlohmann::json::parse(read_file(dump));
}

// The same from stage 1.
inline nlohmann::json run_stage_one(const std::filesystem::path& folder, int seconds) {
  return run_headless(folder, 1, seconds);
}

}  // namespace game::testing
