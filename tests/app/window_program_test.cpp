// The desktop build's two programs: hedgerow starts without the window's libraries and hands
// runs with a window to hedgerow-window beside it, and says so plainly when that is missing.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgramFolder = HEDGEROW_TEST_BINARY_DIR "/app";

struct Outcome {
  int exit_code = -1;
  std::string output;
};

// Runs a shell command, standard output and error together.
Outcome run(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, read);
  const int status = pclose(pipe);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The shared libraries a program is linked with, as the dynamic loader lists them.
std::string libraries_of(const std::string& program) { return run("LD_TRACE_LOADED_OBJECTS=1 " + program).output; }

class WindowProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kProgramFolder + "/hedgerow-window")) GTEST_SKIP() << "this build has no window";
  }
};

TEST_F(WindowProgramTest, OnlyTheWindowProgramLoadsTheWindowsLibraries) {
  const std::string headless = libraries_of(kProgramFolder + "/hedgerow");
  const std::string window = libraries_of(kProgramFolder + "/hedgerow-window");
  ASSERT_NE(headless.find("libc.so"), std::string::npos) << headless;
  for (const char* library : {"libSDL2", "libGLESv2", "libopenal"}) {
    EXPECT_EQ(headless.find(library), std::string::npos) << library << " in\n" << headless;
    EXPECT_NE(window.find(library), std::string::npos) << library << " not in\n" << window;
  }
}

TEST_F(WindowProgramTest, AWindowRunWithoutTheWindowProgramBesideItNamesWhatIsMissing) {
  const ScratchFolder scratch;
  fs::copy_file(kProgramFolder + "/hedgerow", scratch.path("hedgerow"));
  const std::string program = "HEDGEROW_ASSETS=" HEDGEROW_SOURCE_DIR "/assets XDG_DATA_HOME=" + scratch.path() + " " +
                              scratch.path("hedgerow") + " --data-dir " + scratch.path("data") + " --seconds 0 ";

  const Outcome window = run(program + "--screenshot " + scratch.path("picture.png"));
  EXPECT_EQ(window.exit_code, 2);
  EXPECT_EQ(window.output, "hedgerow: cannot start the window program " + scratch.path("hedgerow-window") +
                               ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(scratch.path("picture.png")));

  const Outcome headless = run(program + "--headless");
  EXPECT_EQ(headless.exit_code, 0) << headless.output;
}

}  // namespace
