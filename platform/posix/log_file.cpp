/*
 * Opens a log file, or borrows standard output, and hands each line with its newline to write_all
 * as one string.
 */
#include "platform/posix/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/write_all.h"

namespace platform {

std::unique_ptr<LogFile> LogFile::create(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write the log file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(fd, true));
}

std::unique_ptr<LogFile> LogFile::standard_output() {
  return std::unique_ptr<LogFile>(new LogFile(STDOUT_FILENO, false));
}

LogFile::~LogFile() {
  // Standard output is borrowed, not opened here, so closing it would take it from the rest of the
  // process.
  if (owned_) close(fd_);
}

void LogFile::write_line(std::string_view line) {
  std::string text(line);
  text += '\n';
  write_all(fd_, text);
}

}  // namespace platform
