#include "tools/assetgen/sprite_style.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace assetgen {

Shader flat(Rgba colour) {
  return [colour](glm::vec2) { return colour; };
}

Shader vertical_gradient(float top_y, Rgba top, float bottom_y, Rgba bottom) {
  return [=](glm::vec2 p) { return mix(top, bottom, std::clamp((p.y - top_y) / (bottom_y - top_y), 0.0f, 1.0f)); };
}

Shader radial_gradient(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
  return [=](glm::vec2 p) { return mix(inner, outer, std::clamp(glm::distance(p, centre) / radius, 0.0f, 1.0f)); };
}

void paint_outlined(Image& image, const Shape& shape, const Shader& fill, float outline) {
  const Shape outlined = grow(shape, outline);
  const glm::vec2 drop(outline * 0.8f);
  const Shape shadow([outlined, drop](glm::vec2 p) { return outlined.distance(p - drop); },
                     {outlined.bounds().min + drop, outlined.bounds().max + drop});
  image.paint(shadow, kShadow);
  image.paint(outlined, kInk);
  image.paint(shape, fill);
}

}  // namespace assetgen
