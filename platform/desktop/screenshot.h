#pragma once
// Reading back the frame just drawn, and saving it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// RGBA8 pixels of the current framebuffer, rows from the top.
std::vector<std::uint8_t> read_frame(int width, int height);

// Writes the current framebuffer as an RGB PNG; false with a message naming the file.
bool write_frame_png(int width, int height, const std::string& path, std::string& error);

}  // namespace platform
