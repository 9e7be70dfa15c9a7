// The hedgerow command line and a whole headless run through it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_program.h"

namespace {

app::ParseResult parse(std::vector<const char*> args) {
  args.insert(args.begin(), "hedgerow");
  return app::parse_command_line(static_cast<int>(args.size()), args.data());
}

int line_count(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(CommandLineTest, ReadsTheHeadlessOptions) {
  app::ParseResult result = parse({"--headless", "--scene", "1", "--seconds", "8", "--fps", "30", "--seed", "5",
                                   "--data-dir", "/tmp/x", "--log", "-", "--dump-state", "d.json"});
  ASSERT_TRUE(result.options);
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->scene, 1);
  EXPECT_EQ(*result.options->seconds, 8.0);
  EXPECT_EQ(result.options->fps, 30.0);
  EXPECT_EQ(result.options->seed, 5u);
  EXPECT_EQ(result.options->data_dir, "/tmp/x");
  EXPECT_EQ(result.options->log_file, "-");
}

TEST(CommandLineTest, BadArgumentsGiveAtMostThreeLinesAndExitCodeTwo) {
  const std::vector<std::vector<const char*>> bad = {
      {"--scene", "9"},
      {"--scene", "one"},
      {"--fps", "0"},
      {"--seconds", "-1"},
      {"--unknown"},
      {"--seed", "-3"},
      {"--screenshot", "a.png"},
      {"--headless", "--screenshot", "a.png", "--seconds", "1"},
      {"stray"},
  };
  for (const auto& args : bad) {
    app::ParseResult result = parse(args);
    EXPECT_FALSE(result.options) << args[0];
    EXPECT_EQ(result.exit_code, 2) << args[0];
    EXPECT_LE(line_count(result.output), 3) << result.output;
  }
}

TEST(CommandLineTest, HelpListsThePublicOptions) {
  app::ParseResult result = parse({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  for (const char* option : {"--headless", "--scene", "--seconds", "--fps", "--seed", "--data-dir", "--input", "--log",
                             "--dump-state", "--screenshot"}) {
    EXPECT_NE(result.output.find(option), std::string::npos) << option;
  }
  // The dump's sections and the asset override are part of the interface too.
  for (const char* documented : {"statics (", "ui (", "audio (", "$HEDGEROW_ASSETS"}) {
    EXPECT_NE(result.output.find(documented), std::string::npos) << documented;
  }
}

std::string temp_path(const std::string& name) { return std::string(HEDGEROW_TEST_BINARY_DIR) + "/" + name; }

TEST(HeadlessRunTest, RunsExactlySecondsTimesFpsFramesAndDumpsState) {
  app::RunOptions options;
  options.headless = true;
  options.seconds = 2.5;
  options.fps = 30;
  options.data_dir = temp_path("run-data");
  options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  options.dump_state_file = temp_path("dump.json");
  options.log_file = temp_path("run.log");
  ASSERT_EQ(app::run_game(options), 0);
  std::ifstream file(options.dump_state_file);
  nlohmann::json dump = nlohmann::json::parse(file);
  EXPECT_EQ(dump["frame"], 75);
  EXPECT_EQ(dump["scene"], 0);
  EXPECT_TRUE(dump["objects"].is_object());
  EXPECT_TRUE(dump["statics"].is_object());
  EXPECT_NEAR(dump["time"].get<double>(), 2.5, 1e-4);
}

TEST(HeadlessRunTest, BadInputFileStopsWithItsLineNumber) {
  std::string script = temp_path("bad-input.txt");
  std::ofstream(script) << "1 down 0.5 0.5\n2 wiggle\n";
  app::RunOptions options;
  options.headless = true;
  options.seconds = 1;
  options.input_file = script;
  testing::internal::CaptureStderr();
  int code = app::run_game(options);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("bad-input.txt:2:"), std::string::npos) << err;
  EXPECT_LE(line_count(err), 3);
}

}  // namespace
