#pragma once
// Which mip levels of a texture a flat, axis-aligned quad samples. Its level of detail is the
// same over the whole quad, so the levels it reads follow from its size on screen alone: one
// drawn at or above its pixels reads only the full-size level; one drawn smaller reads the two
// levels around log2 of its shrink (trilinear filtering).
#include <glm/vec2.hpp>

namespace platform {

// Levels first to last, both included; level 0 is the full-size picture.
struct LevelSpan {
  static constexpr int kLast = 31;  // stands for "down to the smallest level", whatever the size

  int first = 0;
  int last = kLast;

  static constexpr LevelSpan all() { return {0, kLast}; }
  bool holds(const LevelSpan& other) const { return first <= other.first && last >= other.last; }
  LevelSpan joined(const LevelSpan& other) const;
};

// The levels a quad sampling texels (the width and height of the picture's part it shows, in
// full-size texels) drawn over pixels on screen may read. Kept a little wider than the exact
// level of detail, since the rasteriser works it out in its own, rounded, arithmetic.
LevelSpan sampled_levels(glm::vec2 texels, glm::vec2 pixels);

}  // namespace platform
