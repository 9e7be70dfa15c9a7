/*
 * Gives a test its own directory under the system's temporary folder, with helpers that write and
 * read whole files as raw bytes. The directory is named after the running test and the process id,
 * so tests running in parallel processes do not share one. Two objects alive in the same test
 * would have the same path, and the second would empty the first one's folder.
 */
#pragma once
// A fresh empty folder for one test, removed with everything in it when the test ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

class ScratchFolder {
 public:
  // Has to run while a test is running, its fixture's constructor included: outside one,
  // GoogleTest has no current test info.
  ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "hedgerow-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests have slashes in their names
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // Clears what an earlier process with the same id may have left when it ended without running
    // the destructor.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // Taking an error code keeps remove_all from throwing, which would end the program if it
    // happened in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string path(const std::string& inside = "") const {
    return inside.empty() ? path_.string() : (path_ / inside).string();
  }
  void write(const std::string& inside, const std::string& text) const {
    std::ofstream(path(inside), std::ios::binary) << text;
  }
  std::string read(const std::string& inside) const {
    // A file that is missing gives empty text, not an error.
    std::ifstream file(path(inside), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path path_;
};
