#pragma once
// The common look of the sprites: gradients, outlined shapes with a drop shadow, and the
// placement of a drawing made on a 128 x 128 design grid anywhere at any size.
#include <cstdint>

#include <glm/vec2.hpp>

#include "tools/assetgen/image.h"

namespace assetgen {

inline constexpr Rgba kInk{0.08f, 0.07f, 0.06f, 1.0f};    // outlines
inline constexpr Rgba kPaper{0.96f, 0.94f, 0.86f, 1.0f};  // light pictograms
inline constexpr Rgba kShadow{0.0f, 0.0f, 0.0f, 0.35f};

Shader flat(Rgba colour);
Shader vertical_gradient(float top_y, Rgba top, float bottom_y, Rgba bottom);
Shader radial_gradient(glm::vec2 centre, float radius, Rgba inner, Rgba outer);

// A jagged star stretched to an ellipse about centre: tips alternate between the outer and inner
// size (half widths and heights), each a little shorter by its own amount drawn from seed.
Shape jagged_burst(glm::vec2 centre, glm::vec2 outer, glm::vec2 inner, int tips, std::uint32_t seed);

// Shadow, ink outline `outline` pixels wide, then the fill.
void paint_outlined(Image& image, const Shape& shape, const Shader& fill, float outline = 3.0f);

// Maps points of the 128 x 128 design grid onto an image: grid centre (64, 64) lands on
// `centre`, and one grid unit is `scale` pixels.
struct Placement {
  glm::vec2 centre{64.0f};
  float scale = 1.0f;
  glm::vec2 operator()(float x, float y) const { return centre + (glm::vec2(x, y) - glm::vec2(64.0f)) * scale; }
  float size(float grid_units) const { return grid_units * scale; }
};

}  // namespace assetgen
