#include "platform/gles/level_span.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The span holds the levels the rasteriser reads: none but the full-size one for a quad drawn
// larger than its texels, the two around log2 of the shrink otherwise, by the axis shrunk most,
// with a little room each way for the rasteriser's rounding.
TEST(LevelSpanTest, SampledLevelsFollowTheShrinkOfTheMostShrunkAxis) {
  struct Case {
    std::string what;
    glm::vec2 texels, pixels;
    int first, last;
  };
  const Case cases[] = {
      {"magnified", {256, 256}, {512, 600}, 0, 0},
      {"at its size: the edge of shrinking", {256, 256}, {256, 256}, 0, 1},
      {"shrunk four times", {256, 256}, {64, 64}, 1, 3},
      {"shrunk 2.5 times", {128, 128}, {52, 52}, 1, 2},
      {"shrunk along one axis only", {8, 64}, {1280, 48}, 0, 1},
      {"the most shrunk axis counts", {256, 256}, {170, 58}, 2, 3},
      {"a flipped quad", {256, 256}, {-64, -64}, 1, 3},
      {"no area", {256, 256}, {0, 40}, 0, 0},
      {"no texels", {0, 0}, {40, 40}, 0, 0},
  };
  for (const Case& c : cases) {
    const platform::LevelSpan span = platform::sampled_levels(c.texels, c.pixels);
    EXPECT_EQ(span.first, c.first) << c.what;
    EXPECT_EQ(span.last, c.last) << c.what;
  }
}

TEST(LevelSpanTest, SpansJoinAndHold) {
  const platform::LevelSpan shrunk{2, platform::LevelSpan::kLast};
  const platform::LevelSpan magnified{0, 0};
  EXPECT_FALSE(shrunk.holds(magnified));
  EXPECT_FALSE(magnified.holds(shrunk));
  const platform::LevelSpan both = shrunk.joined(magnified);
  EXPECT_TRUE(both.holds(shrunk));
  EXPECT_TRUE(both.holds(magnified));
  EXPECT_TRUE(platform::LevelSpan::all().holds(both));
}

}  // namespace
