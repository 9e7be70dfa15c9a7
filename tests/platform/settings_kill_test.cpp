// A child process writes increasing values through the file store as fast as it can and is
// killed with SIGKILL at a random moment, many times over. After every kill the settings file
// must parse and hold the last value the child saw written, or the one it was writing.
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

// The next value the child reports, or none once it is gone.
std::optional<std::int32_t> next_report(int report) {
  std::int32_t value = 0;
  if (read(report, &value, sizeof value) != sizeof value) return std::nullopt;
  return value;
}

TEST(SettingsKill, EveryKillLeavesAWholeFileWithAWrittenValue) {
  ScratchFolder scratch;
  const std::string folder = scratch.path();
  platform::FileSettingsStore(folder).set("Counter", 0);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);

  std::int32_t confirmed = 0;  // the value the file holds for certain
  int rounds_that_wrote = 0;
  for (int round = 0; round < kRounds; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      write_until_killed(folder, confirmed + 1, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    ASSERT_EQ(next_report(pipe_ends[0]), confirmed) << "the writer did not start in round " << round;
    std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    std::int32_t reported = confirmed;
    while (const std::optional<std::int32_t> value = next_report(pipe_ends[0])) reported = *value;
    close(pipe_ends[0]);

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

}  // namespace
