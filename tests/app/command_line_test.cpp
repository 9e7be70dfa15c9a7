// The hedgerow command line and a whole headless run through it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_program.h"
#include "app/writable_file.h"
#include "platform/scratch_folder.h"

namespace {

// The parser tests go through parse(), which puts the program name in front because the parser
// takes arguments in the form main() gets them, then check the options, or the exit code and
// output when there are none. The headless tests skip the parser: they fill RunOptions themselves,
// call run_game, and judge it by its return code, its stderr text and the files it leaves or does
// not leave.
app::ParseResult parse(std::vector<const char*> args) {
  args.insert(args.begin(), "hedgerow");
  return app::parse_command_line(static_cast<int>(args.size()), args.data());
}

// Counts newline characters, so a last line without one is not counted.
int line_count(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(CommandLineTest, ReadsTheHeadlessOptions) {
  app::ParseResult result = parse({"--headless", "--scene", "1", "--seconds", "8", "--fps", "30", "--seed", "5",
                                   "--data-dir", "/tmp/x", "--log", "-", "--dump-state", "d.json"});
  // ASSERT rather than EXPECT, since the lines below dereference the options and a failed parse
  // has none.
  ASSERT_TRUE(result.options);
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->scene, 1);
  EXPECT_EQ(*result.options->seconds, 8.0);
  EXPECT_EQ(result.options->fps, 30.0);
  EXPECT_EQ(result.options->seed, 5u);
  EXPECT_EQ(result.options->data_dir, "/tmp/x");
  EXPECT_EQ(result.options->log_file, "-");
}

TEST(CommandLineTest, ReadsDecimalNumbersUpToTheEndsOfTheirRanges) {
  // 4294967295 is the largest 32-bit unsigned value; the list of bad arguments holds the number
  // just above it. A leading plus and an exponent are accepted where the type allows them.
  app::ParseResult result = parse({"--scene", "+5", "--seconds", "1e6", "--fps", "1000", "--seed", "4294967295"});
  ASSERT_TRUE(result.options) << result.output;
  EXPECT_EQ(result.options->scene, 5);
  EXPECT_EQ(*result.options->seconds, 1.0e6);
  EXPECT_EQ(result.options->fps, 1000.0);
  EXPECT_EQ(result.options->seed, 4294967295u);
  // A run of zero seconds is valid, while a frame rate of zero is refused below.
  result = parse({"--seconds", "0", "--fps", "1.5"});
  ASSERT_TRUE(result.options) << result.output;
  EXPECT_EQ(*result.options->seconds, 0.0);
  EXPECT_EQ(result.options->fps, 1.5);
}

TEST(CommandLineTest, BadArgumentsGiveAtMostThreeLinesAndExitCodeTwo) {
  // Each row is a whole argument list. Several hold text that C's strtod would accept, such as
  // nan, inf, 0x1p-1 and 30 after a space, so a parser built on it alone would let them through.
  // 1e400 is beyond the range of a double. A named autoplay mode is refused with a scene of the
  // other mode, as arcade is with scene 5.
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
      // Numbers are finite decimals in range: NaN compares false both ways, so it once passed.
      {"--fps", "nan"},
      {"--seconds", "nan"},
      {"--fps", "inf"},
      {"--seconds", "1e400"},
      {"--seconds", "0x1p-1"},
      {"--scene", "0x1"},
      {"--scene", "1.0"},
      {"--seed", "4294967296"},
      {"--seed", "1e3"},
      {"--fps", ""},
      {"--fps", " 30"},
      {"--autoplay", "chess"},
      {"--autoplay", "arcade", "--scene", "5"},
      {"--autoplay", "fortress", "--scene", "2"},
      {"--autoplay", "--input", "script.txt"},
      {"--autoplay", "--scene", "6"},
  };
  for (const auto& args : bad) {
    app::ParseResult result = parse(args);
    // Labels a failure with the option and its value, such as "--fps nan". Some rows have a single
    // argument, so the second is read only when it exists.
    const std::string shown = args[0] + std::string(args.size() > 1 ? std::string(" ") + args[1] : "");
    EXPECT_FALSE(result.options) << shown;
    EXPECT_EQ(result.exit_code, 2) << shown;
    EXPECT_LE(line_count(result.output), 3) << result.output;
  }
}

// The bot's mode as named, else the one its starting scene belongs to; the value is optional, so
// a following option is not taken for it.
TEST(CommandLineTest, AutoplayTakesItsModeOrTheStartingScenes) {
  struct Case {
    std::vector<const char*> args;
    app::autoplay::Mode mode;
  };
  // With no mode named, scene 5 gives the fortress, while scene 3 or no scene at all gives the
  // arcade.
  const Case cases[] = {
      {{"--autoplay"}, app::autoplay::Mode::Arcade},
      {{"--autoplay", "--headless"}, app::autoplay::Mode::Arcade},
      {{"--autoplay", "fortress"}, app::autoplay::Mode::Fortress},
      {{"--scene", "5", "--autoplay"}, app::autoplay::Mode::Fortress},
      {{"--autoplay", "--scene", "3"}, app::autoplay::Mode::Arcade},
      {{"--autoplay", "arcade", "--scene", "0"}, app::autoplay::Mode::Arcade},
  };
  for (const Case& c : cases) {
    app::ParseResult result = parse(c.args);
    ASSERT_TRUE(result.options) << result.output;
    ASSERT_TRUE(result.options->autoplay) << c.args[0];
    EXPECT_EQ(*result.options->autoplay, c.mode) << c.args.size();
  }
  // Without the flag the mode stays empty, which is different from a default mode.
  app::ParseResult person = parse({"--headless"});
  ASSERT_TRUE(person.options);
  EXPECT_FALSE(person.options->autoplay);
  // The table checks only the mode; this checks that the option after the flag still took effect.
  EXPECT_TRUE(parse({"--autoplay", "--headless"}).options->headless);
}

TEST(CommandLineTest, HelpListsThePublicOptions) {
  app::ParseResult result = parse({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  for (const char* option : {"--headless", "--scene", "--seconds", "--fps", "--seed", "--data-dir", "--input", "--log",
                             "--dump-state", "--screenshot", "--autoplay"}) {
    EXPECT_NE(result.output.find(option), std::string::npos) << option;
  }
  // The dump's sections and the asset override are part of the interface too.
  for (const char* documented : {"statics (", "ui (", "audio (", "$HEDGEROW_ASSETS"}) {
    EXPECT_NE(result.output.find(documented), std::string::npos) << documented;
  }
}

// The names are fixed and nothing here deletes the files, so a later run meets those of an earlier
// one.
std::string temp_path(const std::string& name) { return std::string(HEDGEROW_TEST_BINARY_DIR) + "/" + name; }

TEST(HeadlessRunTest, RunsExactlySecondsTimesFpsFramesAndDumpsState) {
  app::RunOptions options;
  options.headless = true;
  // 2.5 seconds at 30 frames per second make the 75 frames expected in the dump. The time is
  // compared with a tolerance because a step of 1/30 has no exact binary value.
  options.seconds = 2.5;
  options.fps = 30;
  options.data_dir = temp_path("run-data");
  // The compiler joins the two literals, so the macro has to expand to a quoted string.
  options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  options.dump_state_file = temp_path("dump.json");
  options.log_file = temp_path("run.log");
  // The dump is read only after a successful run; parsing a missing or broken one throws and fails
  // the test.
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
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before run_game opens it. The first line is valid and the second is not, so the expected
  // number 2 shows that lines count from 1.
  std::ofstream(script) << "1 down 0.5 0.5\n2 wiggle\n";
  app::RunOptions options;
  options.headless = true;
  options.seconds = 1;
  options.input_file = script;
  testing::internal::CaptureStderr();
  int code = app::run_game(options);
  // Ends the capture before any check, so later messages reach the real stderr again.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("bad-input.txt:2:"), std::string::npos) << err;
  EXPECT_LE(line_count(err), 3);
}

// Problems with the files a run reads or writes stop it before it starts, in one line naming
// the file and with code 2: the log it would have written is never created.
TEST(HeadlessRunTest, UnusableFilesAreReportedBeforeTheRunStarts) {
  ScratchFolder scratch;
  // 1 << 20 is 1048576 bytes, or 1 MiB, so this file is too large by a single byte.
  scratch.write("big.txt", std::string((1 << 20) + 1, '#'));
  std::filesystem::create_directories(scratch.path("folder"));
  struct Case {
    std::string input, dump, says;
  };
  // Each row names only one unusable file, so the message can be about that file alone.
  const Case cases[] = {
      {scratch.path("folder"), "", "the input file " + scratch.path("folder") + " is a folder"},
      {scratch.path("big.txt"), "", "the input file " + scratch.path("big.txt") + " is larger than 1 MiB"},
      {"", scratch.path("no/such/dump.json"), "cannot write the state dump " + scratch.path("no/such/dump.json")},
      {"", scratch.path("folder"), "cannot write the state dump " + scratch.path("folder") + ": Is a directory"},
  };
  for (const Case& c : cases) {
    app::RunOptions options;
    options.headless = true;
    options.seconds = 1;
    options.data_dir = scratch.path("data");
    options.input_file = c.input;
    options.dump_state_file = c.dump;
    options.log_file = scratch.path("run.log");
    // Only one capture of stderr may be open at a time, so each round has to fetch its text before
    // the next begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::run_game(options), 2) << c.says;
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind with position 0 matches only at the very start, so this is a test for a prefix: the
    // message may go on, for instance with the system's reason.
    EXPECT_EQ(err.rfind("hedgerow: " + c.says, 0), 0u) << err;
    EXPECT_EQ(line_count(err), 1) << err;
    EXPECT_FALSE(std::filesystem::exists(options.log_file)) << c.says;
  }
  // All the rows share this data folder, so one check after the loop covers every run.
  EXPECT_FALSE(std::filesystem::exists(scratch.path("data"))) << "no player files were touched";
}

TEST(HeadlessRunTest, ADumpFileThatCanBeWrittenIsLeftAloneUntilTheRunEnds) {
  ScratchFolder scratch;
  scratch.write("old.json", "old");
  // The check returns a problem or nothing. It must neither empty a file that exists nor leave
  // behind one that did not, so both cases are looked at again afterwards.
  EXPECT_FALSE(app::unwritable_file_problem(scratch.path("old.json")));
  EXPECT_EQ(scratch.read("old.json"), "old");
  EXPECT_FALSE(app::unwritable_file_problem(scratch.path("new.json")));
  EXPECT_FALSE(std::filesystem::exists(scratch.path("new.json")));
}

}  // namespace
