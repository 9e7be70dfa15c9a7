/*
 * Makes a single smaller level by averaging four samples per channel, with clamped coordinates
 * standing in for the missing neighbour when a side is 1.
 */
#include "platform/gles/mipmap_level.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::vector<std::uint8_t> half_size_level(const std::uint8_t* pixels, int width, int height) {
  const int half_width = half_size(width);
  const int half_height = half_size(height);
  std::vector<std::uint8_t> level(static_cast<std::size_t>(half_width) * half_height * 4);
  auto at = [&](int x, int y, int channel) -> unsigned {
    return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel];
  };
  std::uint8_t* out = level.data();
  for (int y = 0; y < half_height; ++y) {
    const int top = 2 * y;
    // With height 1, bottom equals top and the row counts twice, so the divisor stays 4. For a 2 x
    // 1 image holding 10 and 21 the sum is 62, giving 16.
    const int bottom = std::min(top + 1, height - 1);
    for (int x = 0; x < half_width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width - 1);
      for (int channel = 0; channel < 4; ++channel) {
        const unsigned sum =
            at(left, top, channel) + at(right, top, channel) + at(left, bottom, channel) + at(right, bottom, channel);
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return level;
}

}  // namespace platform
