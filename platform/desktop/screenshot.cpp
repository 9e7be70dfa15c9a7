/*
 * Reads the framebuffer back through GL, puts the top row first and, for a file, drops the alpha
 * before encoding. Both functions need a current GL context.
 */
#include "platform/desktop/screenshot.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

namespace platform {

std::vector<std::uint8_t> read_frame(int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> top_down(bottom_up.size());
  for (int y = 0; y < height; ++y) {
    // GL hands over the bottom row first, so with a height of 3 the output row 0 comes from row 2,
    // row 1 from itself and row 2 from row 0.
    std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                top_down.begin() + static_cast<std::ptrdiff_t>(row * y));
  }
  return top_down;
}

bool write_frame_png(int width, int height, const std::string& path, std::string& error) {
  const std::vector<std::uint8_t> rgba = read_frame(width, height);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  // The rows are packed without padding, hence a stride of width * 3; stb returns 0 on failure.
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace platform
