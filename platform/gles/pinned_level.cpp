#include "platform/gles/pinned_level.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>

namespace platform {

namespace {

// How close to a halfway point (in log2 of texels per pixel) the level of detail may come, and
// how small, beside the texels per pixel along an axis, the share of the other axis must be.
constexpr float kClearOfHalfway = 0.05f;
constexpr float kAcrossAxis = 1e-4f;

bool along_one_axis(float main, float across) { return std::abs(across) <= kAcrossAxis * std::abs(main); }

}  // namespace

std::optional<int> pinned_level(const glm::mat4& quad_to_clip, glm::vec2 texels_per_unit, glm::vec2 viewport,
                                int levels) {
  const glm::mat4& m = quad_to_clip;  // m[column][row]; the quad's x is column 0, its z column 2
  // The depth divide must be the same all over the quad.
  if (m[0][3] != 0.0f || m[2][3] != 0.0f || m[3][3] <= 0.0f || levels < 1) return std::nullopt;
  const float w = m[3][3];
  // Pixels per unit of the quad's x and z (columns), along the screen's x and y (rows).
  const glm::mat2 pixels_per_unit(m[0][0] / w * viewport.x / 2.0f, m[0][1] / w * viewport.y / 2.0f,
                                  m[2][0] / w * viewport.x / 2.0f, m[2][1] / w * viewport.y / 2.0f);
  const float area = glm::determinant(pixels_per_unit);
  if (!std::isfinite(area) || area == 0.0f) return std::nullopt;
  // Units of the quad's x and z per pixel of the screen's x and y; then texels per pixel.
  const glm::mat2 units_per_pixel = glm::inverse(pixels_per_unit);
  const float s_by_x = texels_per_unit.x * units_per_pixel[0][0];
  const float t_by_x = texels_per_unit.y * units_per_pixel[0][1];
  const float s_by_y = texels_per_unit.x * units_per_pixel[1][0];
  const float t_by_y = texels_per_unit.y * units_per_pixel[1][1];
  const bool straight = along_one_axis(s_by_x, s_by_y) && along_one_axis(t_by_y, t_by_x);
  const bool turned = along_one_axis(s_by_y, s_by_x) && along_one_axis(t_by_x, t_by_y);
  if (!straight && !turned) return std::nullopt;
  const float rho = std::max({std::abs(s_by_x), std::abs(s_by_y), std::abs(t_by_x), std::abs(t_by_y)});
  if (!std::isfinite(rho)) return std::nullopt;
  // Up to half a level of shrinking, and when magnified, the full-size level is read.
  const float lod = rho > 0.0f ? std::log2(rho) : 0.0f;
  if (lod <= 0.5f - kClearOfHalfway) return 0;
  const float nearest = std::round(lod);
  if (std::abs(lod - nearest) > 0.5f - kClearOfHalfway) return std::nullopt;
  return std::min(static_cast<int>(nearest), levels - 1);
}

int mip_level_count(int width, int height) {
  int levels = 1;
  for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
  return levels;
}

}  // namespace platform
