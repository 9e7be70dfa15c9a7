/*
 * Reads at most one byte past the cap in one call, so a completely filled buffer means the file is
 * too large.
 */
#include "app/text_file.h"

#include <filesystem>
#include <fstream>

namespace app {

bool read_text_file(const std::string& path, const std::string& what, std::size_t largest, std::string& text,
                    std::string& error) {
  std::error_code status;
  if (std::filesystem::is_directory(path, status)) {
    error = "the " + what + " " + path + " is a folder";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the " + what + " " + path;
    return false;
  }
  text.assign(largest + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  // A file shorter than the buffer sets eofbit and failbit, which bad() ignores; with a 1 MiB cap,
  // 1048576 bytes pass and 1048577 are refused.
  if (file.bad()) {
    error = "cannot read the " + what + " " + path;
    return false;
  }
  if (text.size() > largest) {
    error = "the " + what + " " + path + " is larger than " + std::to_string(largest >> 20) + " MiB";
    return false;
  }
  return true;
}

}  // namespace app
