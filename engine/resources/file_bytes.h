#pragma once
// Reads a whole file into memory in one call.
#include <filesystem>
#include <string>

namespace engine {

// False when the file does not exist (error left empty), or with error naming the file when it
// exists but cannot be read.
bool read_file_bytes(const std::filesystem::path& file, std::string& bytes, std::string& error);

}  // namespace engine
