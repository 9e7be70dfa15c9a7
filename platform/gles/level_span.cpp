#include "platform/gles/level_span.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace platform {

namespace {

// How far, in levels, the rasteriser's level of detail may stray from the exact one.
constexpr float kLevelSlack = 0.125f;

}  // namespace

LevelSpan LevelSpan::joined(const LevelSpan& other) const {
  return {std::min(first, other.first), std::max(last, other.last)};
}

LevelSpan sampled_levels(glm::vec2 texels, glm::vec2 pixels) {
  const glm::vec2 from = glm::abs(texels);
  const glm::vec2 over = glm::abs(pixels);
  // A quad of no area or no texels draws nothing; NaN fails these tests too.
  if (!(from.x > 0.0f && from.y > 0.0f && over.x > 0.0f && over.y > 0.0f)) return {0, 0};
  const float shrink = std::max(from.x / over.x, from.y / over.y);
  if (std::isinf(shrink)) return {0, 0};
  const float detail = std::log2(shrink);
  if (detail < -kLevelSlack) return {0, 0};
  const int first = std::clamp(static_cast<int>(std::floor(detail - kLevelSlack)), 0, LevelSpan::kLast);
  const int last = std::min(LevelSpan::kLast, static_cast<int>(std::floor(detail + kLevelSlack)) + 1);
  return {first, last};
}

}  // namespace platform
