// A child process writes increasing values through the file store as fast as it can and is
// killed with SIGKILL at a random moment, many times over. After every kill the settings file
// must parse and hold the last value the child saw written, or the one it was writing. Two
// such children on one folder at once must never leave it without a whole file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/settings/settings_file.h"
#include "platform/posix/file_settings_store.h"
#include "platform/scratch_folder.h"

namespace {

constexpr int kRounds = 200;
constexpr int kLongestLifeMicroseconds = 5000;

// Reports start - 1 once the store has read the file (so the parent times the kill from the
// first write), then writes start, start + 1, ... under "Counter", reporting each value on the
// pipe once set() has returned. Never returns.
[[noreturn]] void write_until_killed(const std::string& folder, std::int32_t start, int report) {
  const auto tell = [report](std::int32_t value) {
    if (write(report, &value, sizeof value) != sizeof value) _exit(3);
  };
  platform::FileSettingsStore store(folder);
  tell(start - 1);
  for (std::int32_t value = start;; ++value) {
    store.set("Counter", value);
    tell(value);
  }
}

struct Writer {
  pid_t pid = -1;
  int report = -1;  // the read end of its pipe
};

// A child process running write_until_killed; pid -1 when it could not be started.
Writer start_writer(const std::string& folder, std::int32_t start) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    write_until_killed(folder, start, pipe_ends[1]);
  }
  close(pipe_ends[1]);
  return {child, pipe_ends[0]};
}

// Kills the writer with SIGKILL and waits for it; false when it had ended by itself.
bool kill_writer(const Writer& writer) {
  kill(writer.pid, SIGKILL);
  int status = 0;
  return waitpid(writer.pid, &status, 0) == writer.pid && WIFSIGNALED(status);
}

// The next value the child reports, or none once it is gone.
std::optional<std::int32_t> next_report(int report) {
  std::int32_t value = 0;
  if (read(report, &value, sizeof value) != sizeof value) return std::nullopt;
  return value;
}

// A folder whose settings file holds Counter 0, and random waits of up to 5 ms (the seed is
// printed with any failure).
class SettingsKill : public ::testing::Test {
 protected:
  SettingsKill()
      : seed_(std::random_device{}()), random_(seed_), trace_(__FILE__, __LINE__, "seed " + std::to_string(seed_)) {
    platform::FileSettingsStore(folder).set("Counter", 0);
  }
  void wait_a_moment() { std::this_thread::sleep_for(std::chrono::microseconds(life_(random_))); }

  ScratchFolder scratch;
  const std::string folder = scratch.path();

 private:
  unsigned seed_;
  std::mt19937 random_;
  std::uniform_int_distribution<int> life_{0, kLongestLifeMicroseconds};
  ::testing::ScopedTrace trace_;
};

TEST_F(SettingsKill, EveryKillLeavesAWholeFileWithAWrittenValue) {
  std::int32_t confirmed = 0;  // the value the file holds for certain
  int rounds_that_wrote = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Writer writer = start_writer(folder, confirmed + 1);
    ASSERT_GE(writer.pid, 0);
    ASSERT_EQ(next_report(writer.report), confirmed) << "the writer did not start in round " << round;
    wait_a_moment();
    ASSERT_TRUE(kill_writer(writer)) << "the writer stopped by itself in round " << round;
    std::int32_t reported = confirmed;
    while (const std::optional<std::int32_t> value = next_report(writer.report)) reported = *value;
    close(writer.report);

    std::string error;
    const std::optional<engine::SettingsValues> values = engine::parse_settings(scratch.read("settings.json"), error);
    ASSERT_TRUE(values) << "round " << round << ": " << error;
    const std::int32_t counter = engine::settings_value(*values, "Counter");
    ASSERT_TRUE(counter == reported || counter == reported + 1)
        << "round " << round << ": file holds " << counter << ", last value written " << reported;
    if (counter > confirmed) ++rounds_that_wrote;
    confirmed = counter;
  }
  // Kills must land among the writes, not only before the first one, or the test proves little.
  EXPECT_GT(rounds_that_wrote, kRounds / 10);
}

TEST_F(SettingsKill, TwoProcessesOnOneFolderNeverLeaveItWithoutAWholeFile) {
  for (int round = 0; round < kRounds; ++round) {
    const Writer writers[] = {start_writer(folder, 1000000 + round * 1000),
                              start_writer(folder, 2000000 + round * 1000)};
    for (const Writer& writer : writers) {
      ASSERT_GE(writer.pid, 0);
      ASSERT_TRUE(next_report(writer.report)) << "a writer did not start in round " << round;
    }
    wait_a_moment();
    for (const Writer& writer : writers) {
      EXPECT_TRUE(kill_writer(writer)) << "a writer stopped by itself in round " << round;
      close(writer.report);
    }
    std::string error;
    ASSERT_TRUE(engine::parse_settings(scratch.read("settings.json"), error)) << "round " << round << ": " << error;
  }
}

}  // namespace
