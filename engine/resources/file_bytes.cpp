#include "engine/resources/file_bytes.h"

#include <fstream>
#include <system_error>

namespace engine {

bool read_file_bytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  std::error_code status;
  if (!std::filesystem::is_regular_file(file, status)) return false;
  // One read of the whole file into a string of its size: copying through a string stream
  // cost a tenth of the start-up.
  const std::uintmax_t size = std::filesystem::file_size(file, status);
  std::ifstream stream(file, std::ios::binary);
  const bool sized = !status && stream && size <= bytes.max_size();
  if (sized) {
    bytes.resize(static_cast<std::size_t>(size));
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  if (!sized || stream.gcount() != static_cast<std::streamsize>(bytes.size())) {
    error = file.string() + ": the file cannot be read";
    return false;
  }
  return true;
}

}  // namespace engine
