#pragma once
// A fresh folder of its own under the system's temporary folder, removed with everything in it
// when the object goes: a replay's data folder, so that the settings it restores and the
// progress it plays never touch the player's own.
#include <memory>
#include <string>

namespace app {

class ScratchFolder {
 public:
  // None with error set when no folder can be made.
  static std::unique_ptr<ScratchFolder> create(std::string& error);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  explicit ScratchFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace app
