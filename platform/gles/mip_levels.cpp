/*
 * Builds a mip chain by box filtering: each level is averaged from the one before it, not from the
 * full-size picture, until both sides are 1. A 5 x 3 picture gives 2 x 1, then 1 x 1.
 */
#include "platform/gles/mip_levels.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

MipLevel half_level(const std::uint8_t* pixels, int width, int height) {
  MipLevel level;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  level.pixels.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * 4);
  // A side of 1 stays 1: its texels are taken once, not paired.
  const int step_x = width > 1 ? 2 : 1;
  // On an odd side longer than 1 the last row or column is never read: width 5 gives two texels,
  // from columns 0-1 and 2-3.
  const int step_y = height > 1 ? 2 : 1;
  // 4, 2 or 1 source texels; adding half of it before dividing rounds to nearest, so a sum of 10
  // over 4 gives 3.
  const unsigned count = static_cast<unsigned>(step_x * step_y);
  const auto at = [&](int x, int y, int channel) -> unsigned {
    return pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                  static_cast<std::size_t>(channel)];
  };
  std::uint8_t* out = level.pixels.data();
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        unsigned sum = 0;
        for (int dy = 0; dy < step_y; ++dy) {
          for (int dx = 0; dx < step_x; ++dx) sum += at(x * step_x + dx, y * step_y + dy, channel);
        }
        *out++ = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return level;
}

std::vector<MipLevel> mip_chain(MipLevel full_size) {
  std::vector<MipLevel> levels;
  levels.push_back(std::move(full_size));
  while (levels.back().width > 1 || levels.back().height > 1) {
    // This reference is last used inside half_level, which returns before push_back can move the
    // vector's elements.
    const MipLevel& above = levels.back();
    levels.push_back(half_level(above.pixels.data(), above.width, above.height));
  }
  return levels;
}

}  // namespace platform
