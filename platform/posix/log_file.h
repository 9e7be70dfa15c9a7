#pragma once
// The log written to a file, or to standard output, a line at a time: each line goes to the
// system with one write as it is logged, never held in a buffer, so a run that ends in any way
// (SIGKILL, a timeout, a sanitizer's abort) leaves every line up to its end. The file is
// opened close-on-exec, so programs the game starts (the browser launcher) do not get it.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class LogFile {
 public:
  // Creates or empties the file; none with error set when it cannot be written.
  static std::unique_ptr<LogFile> create(const std::string& path, std::string& error);
  static std::unique_ptr<LogFile> standard_output();
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Writes the line and a newline; a line that cannot be written is lost, the next is tried.
  void write_line(std::string_view line);

 private:
  LogFile(int fd, bool owned) : fd_(fd), owned_(owned) {}

  int fd_;
  bool owned_;
};

}  // namespace platform
