/*
 * Reads files whole in binary mode. read_file_bytes runs read_file_into with the caller's string
 * as the buffer, then trims it to the view's length.
 */
#include "engine/resources/file_bytes.h"

#include <fstream>
#include <system_error>

namespace engine {

bool read_file_into(const std::filesystem::path& file, std::string& buffer, std::string_view& bytes,
                    std::string& error) {
  std::error_code status;
  // A directory also ends here, with error untouched.
  if (!std::filesystem::is_regular_file(file, status)) return false;
  // One read of the whole file: copying through a string stream cost a tenth of the start-up.
  const std::uintmax_t size = std::filesystem::file_size(file, status);
  std::ifstream stream(file, std::ios::binary);
  // A failed file_size sets status, so its meaningless size is never used.
  const bool sized = !status && stream && size <= buffer.max_size();
  if (sized) {
    if (buffer.size() < size) buffer.resize(static_cast<std::size_t>(size));
    stream.read(buffer.data(), static_cast<std::streamsize>(size));
  }
  // A file that shrank after it was measured gives a short count and is refused.
  if (!sized || stream.gcount() != static_cast<std::streamsize>(size)) {
    error = file.string() + ": the file cannot be read";
    return false;
  }
  bytes = std::string_view(buffer.data(), static_cast<std::size_t>(size));
  return true;
}

bool read_file_bytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  bytes.clear();
  std::string_view read;
  if (!read_file_into(file, bytes, read, error)) return false;
  bytes.resize(read.size());
  return true;
}

}  // namespace engine
