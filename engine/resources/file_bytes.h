#pragma once
// Reads a whole file into memory in one call.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False when the file does not exist (error left empty), or with error naming the file when it
// exists but cannot be read.
bool read_file_bytes(const std::filesystem::path& file, std::string& bytes, std::string& error);

// The same into the front of buffer, which only grows: reading many files through one buffer
// allocates and clears the room of the largest once, not a fresh string per file. bytes views
// the file in buffer until the next read into it.
bool read_file_into(const std::filesystem::path& file, std::string& buffer, std::string_view& bytes,
                    std::string& error);

}  // namespace engine
