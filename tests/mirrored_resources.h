#pragma once
// A resource root that is the game's own but for one file: every other entry on the way to it
// is a link to the original, and the file itself is written with new contents. Tests use it to
// run the real store, or the program, on a changed copy of one scene or template.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline void mirror_with(const std::filesystem::path& from, const std::filesystem::path& to,
                        const std::filesystem::path& replaced, const std::string& contents) {
  std::filesystem::create_directories(to);
  const std::string first = replaced.begin()->string();
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name != first) std::filesystem::create_directory_symlink(entry.path(), to / name);
  }
  if (std::next(replaced.begin()) == replaced.end()) {
    std::ofstream(to / first) << contents;
    return;
  }
  mirror_with(from / first, to / first, replaced.lexically_relative(first), contents);
}

}  // namespace testing_support
