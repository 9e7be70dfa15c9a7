#include "platform/gles/mip_levels.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One RGBA texel per value, all four channels alike, so a level's expected texels read as
// the plain means.
std::vector<std::uint8_t> grey(const std::vector<int>& values) {
  std::vector<std::uint8_t> pixels;
  for (int value : values) pixels.insert(pixels.end(), 4, static_cast<std::uint8_t>(value));
  return pixels;
}

struct Case {
  std::string what;
  int width, height;
  std::vector<int> texels;
  int half_width, half_height;
  std::vector<int> half;
};

// Sizes that halve evenly, odd sides (rounded down: the last row or column is left out, as a
// level of that size holds no texel for it), a side already 1 (kept, its texels paired along
// the other side only), and means that round to nearest, not down.
TEST(MipLevelsTest, EachTexelIsTheRoundedMeanOfTheOnesItCovers) {
  const Case cases[] = {
      {"4x2", 4, 2, {0, 10, 20, 30, 40, 50, 60, 70}, 2, 1, {25, 45}},
      {"3x3", 3, 3, {0, 4, 100, 8, 12, 100, 100, 100, 100}, 1, 1, {6}},
      {"1x4", 1, 4, {10, 20, 30, 41}, 1, 2, {15, 36}},
      {"4x1", 4, 1, {0, 1, 255, 254}, 2, 1, {1, 255}},
      {"1x1", 1, 1, {77}, 1, 1, {77}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> pixels = grey(c.texels);
    const platform::MipLevel level = platform::half_level(pixels.data(), c.width, c.height);
    EXPECT_EQ(level.width, c.half_width) << c.what;
    EXPECT_EQ(level.height, c.half_height) << c.what;
    EXPECT_EQ(level.pixels, grey(c.half)) << c.what;
  }
}

// Channels are averaged apart: alpha does not leak into colour or the other way.
TEST(MipLevelsTest, ChannelsStaySeparate) {
  const std::vector<std::uint8_t> pixels = {255, 0, 40, 255, 255, 0, 40, 255, 0, 0, 40, 255, 0, 0, 40, 255};
  const platform::MipLevel level = platform::half_level(pixels.data(), 2, 2);
  EXPECT_EQ(level.pixels, (std::vector<std::uint8_t>{128, 0, 40, 255}));
}

}  // namespace
