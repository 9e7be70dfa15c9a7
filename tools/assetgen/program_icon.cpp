/*
 * Paints the icon from back to front: sky, sun, far hedge, helmet, near hedge, with later layers
 * covering earlier ones. Coordinates are design-grid units passed through one Placement, so the
 * same drawing fits any requested size.
 */
#include "tools/assetgen/program_icon.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/sprite_style.h"

namespace assetgen {
namespace {

constexpr Rgba kSkyHigh{0.13f, 0.17f, 0.20f};
constexpr Rgba kSkyLow{0.86f, 0.55f, 0.25f};
constexpr Rgba kSun{1.00f, 0.82f, 0.45f};
constexpr Rgba kHedgeFar{0.10f, 0.16f, 0.09f};
constexpr Rgba kHedgeNear{0.05f, 0.09f, 0.05f};
constexpr Rgba kHelmetLight{0.55f, 0.55f, 0.33f};
constexpr Rgba kHelmetDark{0.26f, 0.27f, 0.14f};
constexpr Rgba kShine{1.0f, 1.0f, 0.9f, 0.35f};

// A hedge's top as a row of bushes: circles of varying size along y = top.
Shape hedge(Placement at, float top, float bush, float phase) {
  // The body spans x from -6 to 134 and reaches down to y = 140, past the 128-unit grid, so no gap
  // shows at the picture's edges.
  Shape shape = box(at(64, (top + 140.0f) * 0.5f), glm::vec2(at.size(70), at.size((140.0f - top) * 0.5f)));
  for (int i = -1; i <= 9; ++i) {
    const float x = static_cast<float>(i) * 16.0f + phase;
    // The sine varies each radius between 0.55 and 1.05 of bush: a bush of 11 gives circles of
    // about 6 to 11.6 units.
    const float radius = bush * (0.8f + 0.25f * std::sin(static_cast<float>(i) * 2.3f + phase));
    shape = unite(shape, circle(at(x, top), at.size(radius)));
  }
  return shape;
}

}  // namespace

Image paint_program_icon(int size) {
  Image image(size, size);
  // A 256-pixel icon gets scale 2 and centre (128, 128).
  const Placement at{{size * 0.5f, size * 0.5f}, static_cast<float>(size) / 128.0f};
  image.fill(vertical_gradient(at(0, 0).y, kSkyHigh, at(0, 92).y, kSkyLow));
  image.paint(circle(at(88, 70), at.size(22)), radial_gradient(at(88, 70), at.size(22), kSun, with_alpha(kSun, 0.6f)));
  image.paint(hedge(at, 96, 11, 5), flat(kHedgeFar));

  // The helmet: a shallow dome on a wide brim, seen from the side, a little tilted, with its
  // chin strap hanging below.
  const Shape dome = intersect(circle(at(60, 96), at.size(46)), box(at(60, 61), glm::vec2(at.size(48), at.size(13))));
  const Shape brim = turned_box(at(60, 74), glm::vec2(at.size(48), at.size(4)), -0.08f, at.size(4));
  // The box removes the ring between y = 54 and 74, leaving its lower half to hang below the brim.
  // Painting the strap before the helmet lets the helmet hide the upper remnant.
  const Shape strap =
      subtract(ring(at(60, 74), at.size(20), at.size(2.5f)), box(at(60, 64), glm::vec2(at.size(30), at.size(10))));
  image.paint(strap, flat(kHelmetDark));
  paint_outlined(image, unite(dome, brim), vertical_gradient(at(0, 48).y, kHelmetLight, at(0, 80).y, kHelmetDark),
                 at.size(3));
  image.paint(capsule(at(40, 60), at(54, 54), at.size(3)), kShine);

  image.paint(hedge(at, 108, 10, 12), flat(kHedgeNear));
  return image;
}

}  // namespace assetgen
