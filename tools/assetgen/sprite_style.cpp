/*
 * Provides fills as closures that compute a colour for any pixel position, a seeded burst outline,
 * and the layered painting that gives sprites their border and shadow. Fills take absolute image
 * positions, so gradient ends must already be placed and scaled.
 */
#include "tools/assetgen/sprite_style.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "tools/assetgen/noise.h"

namespace assetgen {

Shader flat(Rgba colour) {
  return [colour](glm::vec2) { return colour; };
}

Shader vertical_gradient(float top_y, Rgba top, float bottom_y, Rgba bottom) {
  // Beyond either end the end colour continues. From y = 0 to 92, a pixel at 46 gets an even mix;
  // the two ends must differ.
  return [=](glm::vec2 p) { return mix(top, bottom, std::clamp((p.y - top_y) / (bottom_y - top_y), 0.0f, 1.0f)); };
}

Shader radial_gradient(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
  return [=](glm::vec2 p) { return mix(inner, outer, std::clamp(glm::distance(p, centre) / radius, 0.0f, 1.0f)); };
}

Shape jagged_burst(glm::vec2 centre, glm::vec2 outer, glm::vec2 inner, int tips, std::uint32_t seed) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < tips * 2; ++i) {
    const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
    // The hash lies in [0, 1), so points keep between 85 and 100 percent of their size.
    const float jitter = 0.85f + 0.15f * lattice_hash(i, 0, seed);
    const glm::vec2 size = (i % 2 == 0 ? outer : inner) * jitter;
    points.push_back(centre + size * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return polygon(std::move(points));
}

void paint_outlined(Image& image, const Shape& shape, const Shader& fill, float outline) {
  const Shape outlined = grow(shape, outline);
  const glm::vec2 drop(outline * 0.8f);
  // Moving a shape by drop means sampling it at p - drop; its bounds must move the same way. An
  // outline of 3 shifts the shadow 2.4 pixels right and down.
  const Shape shadow([outlined, drop](glm::vec2 p) { return outlined.distance(p - drop); },
                     {outlined.bounds().min + drop, outlined.bounds().max + drop});
  image.paint(shadow, kShadow);
  image.paint(outlined, kInk);
  image.paint(shape, fill);
}

}  // namespace assetgen
