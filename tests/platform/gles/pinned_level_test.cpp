#include "platform/gles/pinned_level.h"

#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr glm::vec2 kViewport{200.0f, 100.0f};

// A quad seen straight on without a depth divide: one unit of its x is ndc_x of clip x, one
// unit of its z ndc_z of clip y; on the 200 x 100 viewport, 100 * ndc_x and 50 * ndc_z pixels.
glm::mat4 flat_view(float ndc_x, float ndc_z) {
  glm::mat4 m(0.0f);
  m[0][0] = ndc_x;
  m[2][1] = ndc_z;
  m[1][2] = 1.0f;  // depth from the quad's y; it does not matter here
  m[3][3] = 1.0f;
  return m;
}

// The level is the nearest to log2 of the texels per pixel along the axis shrunk most, clamped
// to the levels there are; it is left to the sampler where the rounding could go either way or
// the level would differ across the quad.
TEST(PinnedLevelTest, OneLevelWhereTheSamplerCouldPickNoOther) {
  struct Case {
    std::string what;
    glm::mat4 quad_to_clip;
    glm::vec2 texels_per_unit;
    int levels;
    int expected;  // -1: none pinned
  };
  glm::mat4 turned(0.0f);  // the quad's x runs up the screen, its z across
  turned[0][1] = 1.0f;
  turned[2][0] = 1.0f;
  turned[3][3] = 1.0f;
  glm::mat4 perspective = flat_view(1.0f, 1.0f);
  perspective[2][3] = 0.1f;  // w grows along z
  const glm::mat4 slanted = flat_view(1.0f, 1.0f) * glm::rotate(glm::mat4(1.0f), 0.5f, glm::vec3(0, 1, 0));
  const Case cases[] = {
      {"magnified", flat_view(1, 1), {50, 25}, 10, 0},
      {"shrunk up to 1.3 times: the full-size level", flat_view(1, 1), {130, 65}, 10, 0},
      {"shrunk about 2.1 times", flat_view(1, 1), {213, 50}, 10, 1},
      {"the axis shrunk most counts", flat_view(1, 1), {100, 200}, 10, 2},
      {"shrunk 16 times", flat_view(0.5f, 0.5f), {800, 100}, 10, 4},
      {"clamped to the smallest level", flat_view(1, 1), {100000, 50}, 5, 4},
      {"a mirrored quad", flat_view(-1, -1), {213, 50}, 10, 1},
      {"turned a quarter", turned, {53, 400}, 10, 2},
      {"just past a halfway point", flat_view(1, 1), {100.0f * 2.86f, 50}, 10, -1},
      {"just before a halfway point", flat_view(1, 1), {100.0f * 2.79f, 50}, 10, -1},
      {"divided by depth", perspective, {213, 50}, 10, -1},
      {"slanted on screen", slanted, {213, 50}, 10, -1},
      {"seen edge on", flat_view(1, 0), {213, 50}, 10, -1},
  };
  for (const Case& c : cases) {
    const std::optional<int> level = platform::pinned_level(c.quad_to_clip, c.texels_per_unit, kViewport, c.levels);
    EXPECT_EQ(level.value_or(-1), c.expected) << c.what;
  }
}

TEST(PinnedLevelTest, LevelsOfAPictureGoDownToOneTexel) {
  EXPECT_EQ(platform::mip_level_count(1, 1), 1);
  EXPECT_EQ(platform::mip_level_count(512, 512), 10);
  EXPECT_EQ(platform::mip_level_count(300, 20), 9);  // 300, 150, 75, 37, 18, 9, 4, 2, 1
  EXPECT_EQ(platform::mip_level_count(2, 64), 7);
}

}  // namespace
