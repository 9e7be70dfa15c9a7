// Where a run's log goes: --log FILE takes every line as it is logged, so a run killed at any
// moment leaves its lines up to then; without --log only warnings reach standard error.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_program.h"
#include "engine/log.h"
#include "platform/scratch_folder.h"

namespace {

app::RunOptions stage_run(const ScratchFolder& scratch) {
  app::RunOptions options;
  options.headless = true;
  options.scene = 1;
  options.data_dir = scratch.path("data");
  options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  return options;
}

TEST(RunLog, ARunKilledAfterThreeSecondsLeavesEveryLineUpToThen) {
  ScratchFolder scratch;
  app::RunOptions options = stage_run(scratch);
  options.seconds = 1.0e6;  // far longer than the test waits
  options.log_file = scratch.path("run.log");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(app::run_game(options) == 0 ? 0 : 1);
  // At least 3 s, and until the stage's first lines can be read (a loaded machine may take
  // longer to check every asset): a log held in a buffer never shows them.
  const auto start = std::chrono::steady_clock::now();
  const auto waited = [start] { return std::chrono::steady_clock::now() - start; };
  int status = 0;
  while (waited() < std::chrono::seconds(60) &&
         (waited() < std::chrono::seconds(3) || scratch.read("run.log").find("is been loaded") == std::string::npos)) {
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the run ended by itself";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  const std::string log = scratch.read("run.log");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.rfind("0.000\t", 0), 0u) << log.substr(0, 200);
  EXPECT_NE(log.find("is been loaded"), std::string::npos) << "the stage's first lines are there";
  EXPECT_EQ(log.back(), '\n') << "the last line is whole: "
                              << log.substr(log.size() - std::min<std::size_t>(log.size(), 200));
}

TEST(RunLog, WithoutALogFileOnlyWarningsReachStandardError) {
  ScratchFolder scratch;
  app::RunOptions options = stage_run(scratch);
  options.seconds = 1.0;
  std::filesystem::create_directories(scratch.path("data"));
  scratch.write("data/settings.json", "not json");  // moved aside with a warning
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(app::run_game(options), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(out.empty()) << out;
  EXPECT_NE(err.find("settings.json is corrupt"), std::string::npos) << err;
  EXPECT_EQ(err.find("is been loaded"), std::string::npos) << "the game's own lines stay out: " << err;
}

}  // namespace
