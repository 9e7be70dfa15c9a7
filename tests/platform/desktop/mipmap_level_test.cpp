#include "platform/gles/mipmap_level.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pixels = std::vector<std::uint8_t>;

struct Case {
  const char* name;
  int width;
  int height;
  Pixels pixels;
  Pixels expected;
};

// Each smaller level averages the 2x2 block under each pixel, rounding halves up; a side of one
// pixel stays one, and an odd side drops its last row or column as GL's level sizes do.
TEST(MipmapLevelTest, EachPixelIsTheRoundedMeanOfTheBlockItCovers) {
  const Case cases[] = {
      {"2x2 to 1x1, each channel on its own",
       2,
       2,
       {0, 10, 255, 255, 1, 20, 255, 0, 2, 30, 255, 255, 3, 41, 254, 0},
       {2, 25, 255, 128}},
      {"4x1 keeps its one row",
       4,
       1,
       {10, 10, 10, 10, 20, 20, 20, 20, 100, 0, 0, 255, 200, 0, 0, 255},
       {15, 15, 15, 15, 150, 0, 0, 255}},
      {"1x2 keeps its one column", 1, 2, {0, 0, 0, 0, 255, 255, 255, 255}, {128, 128, 128, 128}},
      {"3x3 to 1x1 from the top-left block",
       3,
       3,
       {4, 4, 4,  4,  8,  8,  8,  8,  99, 99, 99, 99, 4,  4,  4,  4,  8,  8,
        8, 8, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
       {6, 6, 6, 6}},
      {"1x1 stays itself", 1, 1, {7, 8, 9, 10}, {7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.pixels.size(), static_cast<std::size_t>(c.width * c.height * 4)) << c.name;
    EXPECT_EQ(platform::half_size_level(c.pixels.data(), c.width, c.height), c.expected) << c.name;
  }
}

}  // namespace
