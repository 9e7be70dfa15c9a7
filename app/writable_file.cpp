#include "app/writable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

std::optional<std::string> unwritable_file_problem(const std::string& path) {
  // O_NONBLOCK: a FIFO with no reader is refused instead of waiting for one.
  const int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
  int fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
  if (fd >= 0) {
    close(fd);
    unlink(path.c_str());
    return std::nullopt;
  }
  if (errno == EEXIST) fd = open(path.c_str(), flags);  // opened to check, never emptied
  if (fd < 0) return std::string(std::strerror(errno));
  close(fd);
  return std::nullopt;
}

}  // namespace app
