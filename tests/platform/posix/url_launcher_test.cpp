/*
 * Checks the URL launcher by giving it small shell scripts to start in place of a browser. The
 * launched program is not waited for, so a script leaves its findings in a file and the test polls
 * for that file for up to ten seconds. Each script writes under a .part name and renames it as its
 * last step, so once the awaited name exists its content is complete.
 */
#include "platform/posix/url_launcher.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/log_file.h"
#include "platform/scratch_folder.h"

namespace {

using platform::UrlLauncher;

// A stand-in for the browser launcher that writes how many arguments it got, and the first.
class RecordingProgram {
 public:
  explicit RecordingProgram(const ScratchFolder& scratch)
      : program_(scratch.path("open-page")), record_(scratch.path("arguments")) {
    // The script prints its argument count and its first argument on a line each, using %s so that
    // the address comes out unchanged.
    scratch.write("open-page", "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '" + record_ + ".part'\nmv '" + record_ +
                                   ".part' '" + record_ + "'\n");
    // A file written through a stream has no execute permission, and without it the script could
    // not be started.
    chmod(program_.c_str(), 0755);
  }
  const std::string& program() const { return program_; }

  // What the program recorded, once it has run (it is not waited for).
  std::string arguments(const ScratchFolder& scratch) const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // When time runs out the read below finds no file and gives empty text, so the test fails on
    // the comparison instead of hanging.
    while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return scratch.read("arguments");
  }
  bool ran() const { return std::filesystem::exists(record_); }

 private:
  std::string program_;
  std::string record_;
};

TEST(UrlLauncher, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  ScratchFolder scratch;
  CapturedLog log;
  RecordingProgram program(scratch);
  UrlLauncher launcher(program.program());
  // The address is full of characters a shell would act on: command substitution, separators, a
  // pipe, a redirection and quotes. Passing through a shell would change the text or the argument
  // count, and the record would no longer match.
  const std::string address = "https://example.org/privacy?a=1&b=$(id);c=`id`|x>y'\"*";
  EXPECT_TRUE(launcher.open(address)) << (log.lines.empty() ? "" : log.lines[0]);
  EXPECT_EQ(program.arguments(scratch), "1\n" + address + "\n");
  EXPECT_TRUE(log.lines.empty());
}

TEST(UrlLauncher, RefusesAnythingButAWebAddressWithALogLineAndRunsNothing) {
  ScratchFolder scratch;
  CapturedLog log;
  RecordingProgram program(scratch);
  UrlLauncher launcher(program.program());
  // The cases include other schemes, text that looks like a command-line option, and web addresses
  // holding a space or a line break.
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "-h", "https://a b", "https://a/\n-x", ""};
  for (const char* address : refused) EXPECT_FALSE(launcher.open(address)) << address;
  EXPECT_EQ(log.lines.size(), std::size(refused));
  for (const std::string& line : log.lines) EXPECT_NE(line.find("not opened"), std::string::npos) << line;
  // There is no event to wait for when nothing should happen; the pause gives a program started by
  // mistake time to leave its record.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(program.ran());
}

// The browser may run on long after the game: it must not hold the game's log open, nor the
// data folder's lock.
TEST(UrlLauncher, TheLaunchedProgramGetsNoneOfTheGamesFiles) {
  ScratchFolder scratch;
  std::string error;
  // The log file and the settings store stay open across the launch, so there are open descriptors
  // that the program could inherit.
  const std::unique_ptr<platform::LogFile> log_file = platform::LogFile::create(scratch.path("run.log"), error);
  ASSERT_TRUE(log_file) << error;
  const platform::FileSettingsStore settings(scratch.path("data"));
  const std::string record = scratch.path("files");
  // In the script $$ is its own process id, and the entries of /proc/$$/fd are links to its open
  // files, whose targets readlink prints.
  scratch.write("list-files", "#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done > '" + record +
                                  ".part'\nmv '" + record + ".part' '" + record + "'\n");
  chmod(scratch.path("list-files").c_str(), 0755);
  CapturedLog log;
  UrlLauncher launcher(scratch.path("list-files"));
  ASSERT_TRUE(launcher.open("https://example.org/"));
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const std::string files = scratch.read("files");
  // Without this check an empty list would pass the searches below and prove nothing.
  EXPECT_NE(files, "") << "the program ran and listed its files";
  for (const char* file : {"run.log", "hedgerow.lock", "settings.json"}) {
    EXPECT_EQ(files.find(file), std::string::npos) << file << " is open in the program:\n" << files;
  }
}

TEST(UrlLauncher, AMissingLauncherIsReportedNotFatal) {
  CapturedLog log;
  UrlLauncher launcher("hedgerow-no-such-program");
  // A failed start has to be known by the time open() returns, because the result and the log line
  // are checked at once.
  EXPECT_FALSE(launcher.open("https://example.org/"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot start hedgerow-no-such-program"), std::string::npos) << log.lines[0];
}

}  // namespace
