/*
 * Paints one of four backgrounds for the hit counter, chosen by the variant number. Each painter
 * works on the same blank canvas from back to front, so later shapes hide the inner ends of
 * earlier ones. The ribbon and the plate use literal pixel coordinates, so changing the size
 * constants alone would leave them off centre.
 */
#include "tools/assetgen/hit_counter_badges.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/sprite_style.h"

namespace assetgen {
namespace {

constexpr float kWidth = 256.0f;
constexpr float kHeight = 128.0f;
constexpr glm::vec2 kCentre{kWidth * 0.5f, kHeight * 0.5f};

void paint_burst(Image& image) {
  const Shape outer = jagged_burst(kCentre, {124.0f, 62.0f}, {86.0f, 40.0f}, 16, 3u);
  paint_outlined(image, outer, vertical_gradient(4.0f, Rgba{1.0f, 0.35f, 0.1f}, 124.0f, Rgba{0.75f, 0.05f, 0.05f}));
  // Smaller than the outer burst and drawn over it, leaving the red gradient as a rim.
  image.paint(jagged_burst(kCentre, {96.0f, 46.0f}, {70.0f, 32.0f}, 16, 7u), Rgba{1.0f, 0.85f, 0.2f, 1.0f});
}

void paint_ribbon(Image& image) {
  const Rgba blue{0.15f, 0.35f, 0.75f};
  const Rgba deep{0.07f, 0.16f, 0.40f};
  // Tails behind the band, notched at their ends, with the fold in the darker colour.
  const Shape left_tail = polygon({{6, 44}, {44, 44}, {44, 104}, {6, 104}, {22, 74}});
  // Mirrors the left tail about x = 128 (6 becomes 250, 22 becomes 234); the folds below are
  // mirrored likewise, so edit both sides together.
  const Shape right_tail = polygon({{250, 44}, {212, 44}, {212, 104}, {250, 104}, {234, 74}});
  paint_outlined(image, unite(left_tail, right_tail), flat(blue));
  image.paint(polygon({{30, 92}, {44, 92}, {44, 104}}), flat(deep));
  image.paint(polygon({{226, 92}, {212, 92}, {212, 104}}), flat(deep));
  // Spans x 32 to 224 and y 32 to 92, covering the tails' inner ends; the folds start right at its
  // lower edge.
  const Shape band = box({128, 62}, {96, 30}, 3);
  paint_outlined(image, band, vertical_gradient(32.0f, Rgba{0.35f, 0.6f, 1.0f}, 92.0f, blue));
  image.paint(box({128, 40}, {90, 2}), Rgba{1.0f, 1.0f, 1.0f, 0.6f});
  image.paint(box({128, 84}, {90, 2}), Rgba{1.0f, 1.0f, 1.0f, 0.6f});
}

void paint_splash(Image& image) {
  Shape splash = box(kCentre, {82.0f, 34.0f}, 30.0f);
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees plus a hashed offset of up to one radian, so the blobs bunch up and
    // leave gaps unevenly.
    const float angle = 6.2831853f * static_cast<float>(i) / 12.0f + lattice_hash(i, 1, 11u);
    const glm::vec2 direction(std::cos(angle) * 96.0f, std::sin(angle) * 40.0f);
    const float size = 10.0f + 10.0f * lattice_hash(i, 2, 11u);
    splash = unite(splash, circle(kCentre + direction * 0.85f, size));
    // A droplet beyond its blob in the same direction. At most it reaches 96 * 1.22 + 7, about 124
    // pixels sideways, just inside the half width of 128.
    splash = unite(splash, circle(kCentre + direction * (1.12f + 0.1f * lattice_hash(i, 3, 11u)), size * 0.35f));
  }
  paint_outlined(image, splash, radial_gradient(kCentre, 110.0f, Rgba{1.0f, 0.75f, 0.15f}, Rgba{0.95f, 0.35f, 0.0f}));
}

void paint_plate(Image& image) {
  // Speed lines, drawn first so that the plate covers their right ends at x = 60; lower lines
  // start further right.
  for (float y : {30.0f, 50.0f, 78.0f, 98.0f}) {
    image.paint(capsule({2.0f + y * 0.15f, y}, {60.0f, y}, 2.5f), Rgba{1.0f, 1.0f, 1.0f, 0.8f});
  }
  const Shape plate = polygon({{58, 14}, {250, 14}, {226, 114}, {34, 114}});
  paint_outlined(image, plate, vertical_gradient(14.0f, Rgba{0.35f, 0.75f, 0.25f}, 114.0f, Rgba{0.1f, 0.4f, 0.1f}));
  image.paint(polygon({{66, 22}, {238, 22}, {234, 36}, {62, 36}}), Rgba{1.0f, 1.0f, 1.0f, 0.3f});
  for (float x : {206.0f, 222.0f}) {
    // An arrowhead pointing right, its tip 10 pixels beyond x; the second sits 16 pixels further
    // on.
    image.paint(polygon({{x, 44}, {x + 10, 64}, {x, 84}, {x - 6, 84}, {x + 4, 64}, {x - 6, 44}}),
                Rgba{1.0f, 1.0f, 0.7f, 0.9f});
  }
}

}  // namespace

Image paint_hit_counter_badge(int variant) {
  Image image(static_cast<int>(kWidth), static_cast<int>(kHeight));
  // Variants wrap round, so 4 is the burst again and 6 the splash. A negative remainder matches no
  // case and gets the plate.
  switch (variant % 4) {
    case 0:
      paint_burst(image);
      break;
    case 1:
      paint_ribbon(image);
      break;
    case 2:
      paint_splash(image);
      break;
    default:
      paint_plate(image);
      break;
  }
  return image;
}

}  // namespace assetgen
