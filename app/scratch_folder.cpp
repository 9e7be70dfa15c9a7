/*
 * Makes a uniquely named temporary folder and deletes it with its contents on destruction.
 */
#include "app/scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

std::unique_ptr<ScratchFolder> ScratchFolder::create(std::string& error) {
  std::error_code failure;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(failure);
  std::string path = ((failure ? std::filesystem::path("/tmp") : temporary) / "hedgerow-replay-XXXXXX").string();
  // mkdtemp replaces the X's in place, so path then holds the real name.
  if (!mkdtemp(path.data())) {
    error = "cannot make a scratch data folder " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<ScratchFolder>(new ScratchFolder(std::move(path)));
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
