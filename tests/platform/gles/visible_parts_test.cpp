#include "platform/gles/visible_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gles/clear_cells.h"
#include "platform/gles/mip_levels.h"

namespace {

using platform::ClearCells;
using platform::LevelSpan;
using platform::MipLevel;
using platform::QuadPart;

// A width x height picture, fully transparent but for the texels where shows(x, y) (rows from
// the top), which are opaque white.
template <class Shows>
std::vector<MipLevel> picture(int width, int height, Shows shows) {
  MipLevel full{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!shows(x, y)) continue;
      std::fill_n(full.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4, 4, std::uint8_t{255});
    }
  }
  return platform::mip_chain(std::move(full));
}

std::uint8_t alpha(const MipLevel& level, int x, int y) {
  x = std::clamp(x, 0, level.width - 1);
  y = std::clamp(y, 0, level.height - 1);
  return level.pixels[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3];
}

// Whether a bilinear read of level at texture coordinates uv (clamped at the edges) sees any
// texel that is not fully transparent.
bool reads_ink(const MipLevel& level, glm::vec2 uv) {
  const float x = uv.x * static_cast<float>(level.width) - 0.5f;
  const float y = uv.y * static_cast<float>(level.height) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      if (alpha(level, x0 + dx, y0 + dy) != 0) return true;
    }
  }
  return false;
}

int covering(const std::vector<QuadPart>& parts, glm::vec2 at) {
  int count = 0;
  for (const QuadPart& part : parts) {
    const bool inside_x = at.x >= std::min(part.min.x, part.max.x) && at.x < std::max(part.min.x, part.max.x);
    const bool inside_y = at.y >= std::min(part.min.y, part.max.y) && at.y < std::max(part.min.y, part.max.y);
    if (inside_x && inside_y) ++count;
  }
  return count;
}

// Every pixel whose read at the levels drawn sees ink lies in exactly one part, no pixel lies
// in two, and each part shows the texture coordinates the whole quad shows there: for random
// pictures, sizes on screen from magnified to shrunk many times, and sprites of part of the
// picture.
TEST(VisiblePartsTest, PartsCoverEveryPixelThatReadsInkOnceAndShowTheSameTexels) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const int width = 8 << (round % 5);
    const int height = 8 << ((round / 5) % 4);
    std::bernoulli_distribution ink(0.004);
    const std::vector<MipLevel> levels = picture(width, height, [&](int, int) { return ink(random); });
    const ClearCells cells(levels);
    std::uniform_real_distribution<float> share(0.0f, 0.5f);
    const glm::vec2 uv_min{share(random), 1.0f - share(random)};  // v counts rows from the top
    const glm::vec2 uv_max{1.0f - share(random), share(random)};
    const glm::vec2 texels{(uv_max.x - uv_min.x) * width, (uv_min.y - uv_max.y) * height};
    const float scale = std::exp2(std::uniform_real_distribution<float>(-3.0f, 2.5f)(random));
    const QuadPart quad{{10.0f, 20.0f}, {10.0f + texels.x * scale, 20.0f + texels.y * scale}, uv_min, uv_max};
    const LevelSpan sampled = platform::sampled_levels(texels, quad.max - quad.min);
    std::vector<QuadPart> parts;
    platform::visible_parts(cells, sampled, quad, parts);
    const std::string what = std::to_string(width) + "x" + std::to_string(height) + " at scale " +
                             std::to_string(scale) + ", round " + std::to_string(round);
    for (float y = std::floor(quad.min.y) + 0.5f; y < quad.max.y; y += 1.0f) {
      for (float x = std::floor(quad.min.x) + 0.5f; x < quad.max.x; x += 1.0f) {
        if (x < quad.min.x || y < quad.min.y) continue;
        const glm::vec2 t = (glm::vec2(x, y) - quad.min) / (quad.max - quad.min);
        const glm::vec2 uv = quad.uv_min + t * (quad.uv_max - quad.uv_min);
        const int count = covering(parts, {x, y});
        ASSERT_LE(count, 1) << what << ": pixel " << x << ", " << y << " drawn twice";
        for (int level = sampled.first; level <= std::min(sampled.last, static_cast<int>(levels.size()) - 1); ++level) {
          ASSERT_TRUE(count == 1 || !reads_ink(levels[static_cast<std::size_t>(level)], uv))
              << what << ": pixel " << x << ", " << y << " reads ink at level " << level << " but is left out";
        }
      }
    }
    for (const QuadPart& part : parts) {
      const glm::vec2 t_min = (part.min - quad.min) / (quad.max - quad.min);
      const glm::vec2 t_max = (part.max - quad.min) / (quad.max - quad.min);
      const glm::vec2 expected_min = quad.uv_min + t_min * (quad.uv_max - quad.uv_min);
      const glm::vec2 expected_max = quad.uv_min + t_max * (quad.uv_max - quad.uv_min);
      EXPECT_NEAR(part.uv_min.x, expected_min.x, 1e-5f) << what;
      EXPECT_NEAR(part.uv_min.y, expected_min.y, 1e-5f) << what;
      EXPECT_NEAR(part.uv_max.x, expected_max.x, 1e-5f) << what;
      EXPECT_NEAR(part.uv_max.y, expected_max.y, 1e-5f) << what;
    }
  }
}

// A frame-shaped picture (its middle clear) drawn four times its size gives four parts: the
// full rows above and below the hole, and the columns either side of it, each run of like rows
// merged. Drawn at its size, its cells are a few pixels wide and are taken in blocks: less of
// the hole is left out. An opaque picture, and texture coordinates past the picture's edge,
// give the quad itself; a picture with nothing in it gives no part.
TEST(VisiblePartsTest, ClearCellsAreCutOutAndLikeRowsMerge) {
  const QuadPart quad{{0, 0}, {512, 512}, {0, 1}, {1, 0}};
  const LevelSpan full_size{0, 0};
  std::vector<QuadPart> parts;
  const auto area = [&] {
    float sum = 0.0f;
    for (const QuadPart& part : parts) sum += (part.max.x - part.min.x) * (part.max.y - part.min.y);
    return sum;
  };

  const ClearCells frame(picture(128, 128, [](int x, int y) { return x < 32 || x >= 96 || y < 32 || y >= 96; }));
  platform::visible_parts(frame, full_size, quad, parts);
  ASSERT_EQ(parts.size(), 4u);
  // Most of the 64 x 64 texel hole, 256 x 256 pixels, is left out.
  EXPECT_LT(area(), 512.0f * 512.0f - 160.0f * 160.0f);
  EXPECT_GE(area(), 512.0f * 512.0f - 256.0f * 256.0f);
  EXPECT_EQ(covering(parts, {256, 256}), 0) << "the hole's middle";

  const QuadPart at_its_size{{0, 0}, {128, 128}, {0, 1}, {1, 0}};
  platform::visible_parts(frame, full_size, at_its_size, parts);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(area(), 128.0f * 128.0f - 32.0f * 32.0f) << "one block of 16 x 16 texels each way";

  const ClearCells opaque(picture(64, 64, [](int, int) { return true; }));
  EXPECT_FALSE(opaque.any());
  platform::visible_parts(opaque, full_size, quad, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].min, quad.min);
  EXPECT_EQ(parts[0].uv_max, quad.uv_max);

  const QuadPart past_the_edge{{0, 0}, {128, 128}, {-0.5f, 1}, {1, 0}};
  platform::visible_parts(frame, full_size, past_the_edge, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].uv_min, past_the_edge.uv_min);

  const ClearCells empty(picture(64, 64, [](int, int) { return false; }));
  platform::visible_parts(empty, LevelSpan::all(), quad, parts);
  EXPECT_TRUE(parts.empty());
}

// A texel's ink spreads as the picture shrinks: a cell clear at full size may show at a
// smaller level, where the read around it covers more of the picture.
TEST(VisiblePartsTest, CellsNearInkShowAtSmallerLevels) {
  const ClearCells cells(picture(128, 128, [](int x, int y) { return x == 64 && y == 64; }));
  ASSERT_TRUE(cells.any());
  const int beside = 64 / cells.cell_width() + 2;  // two cells right of the ink's
  const int row = 64 / cells.cell_height();
  EXPECT_TRUE(cells.clear(beside, row, {0, 0}));
  EXPECT_FALSE(cells.clear(beside, row, {0, 5}));
  EXPECT_TRUE(cells.clear(0, 0, {0, 3}));
  EXPECT_FALSE(cells.clear(64 / cells.cell_width(), row, {0, 0}));
}

}  // namespace

namespace {

// Only a picture that is opaque white in every channel of every texel counts as white: one
// grey, tinted or slightly see-through texel anywhere is enough to keep it a picture.
TEST(VisiblePartsTest, OnlyAnAllOpaqueWhitePictureIsWhite) {
  EXPECT_TRUE(ClearCells(picture(8, 8, [](int, int) { return true; })).white());
  EXPECT_FALSE(ClearCells().white());
  EXPECT_FALSE(ClearCells(picture(8, 8, [](int x, int y) { return x != 7 || y != 7; })).white());
  for (const int channel : {0, 1, 2, 3}) {
    std::vector<MipLevel> levels = picture(16, 4, [](int, int) { return true; });
    levels.front().pixels[(3 * 16 + 15) * 4 + static_cast<std::size_t>(channel)] = 254;
    EXPECT_FALSE(ClearCells(levels).white()) << "channel " << channel;
  }
}

}  // namespace
