/*
 * Paints the screen overlays and pop-up pictures as code, one independent function per picture.
 * The stain, the low-health edge and the flash go through screen_overlay, which hands a colour
 * function each pixel's point and its distance from the middle. The others stack shapes from back
 * to front, so the order of the paint calls decides what stays visible. Irregular details come
 * from noise and hashes with constant seeds, so changing a seed changes the picture.
 */
#include "tools/assetgen/effect_sprites.h"

#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/sprite_style.h"

namespace assetgen {
namespace {

// A picture stretched over the whole screen, each pixel painted from its point and from how far
// it lies from the middle: 0 in the middle, 1 at the middle of each side, about 1.4 in the
// corners.
Image screen_overlay(float width, float height, const std::function<Rgba(glm::vec2, float)>& paint) {
  Image image(static_cast<int>(width), static_cast<int>(height));
  // Each axis is divided by its own size before the length is taken, so lines of equal distance
  // are ellipses that follow the picture's proportions, not circles.
  image.fill(
      [&](glm::vec2 p) { return paint(p, glm::length(glm::vec2(p.x / width - 0.5f, p.y / height - 0.5f) * 2.0f)); });
  return image;
}

// A point on the picture's border, at fraction t (0 to 1) of the way round from the top-left.
glm::vec2 on_border(float t, float width, float height) {
  // Distance walked clockwise along the border. For 384 x 216 and t = 0.75 it is 900: past the top
  // and right sides (600) but short of 984, so the point is on the bottom side at x = 984 - 900 =
  // 84.
  const float along = t * 2.0f * (width + height);
  if (along < width) return {along, 0.0f};
  if (along < width + height) return {width, along - width};
  if (along < 2.0f * width + height) return {2.0f * width + height - along, height};
  return {0.0f, 2.0f * (width + height) - along};
}

}  // namespace

Image paint_hit_stain() {
  constexpr float kWidth = 384.0f;
  constexpr float kHeight = 216.0f;
  const Rgba dark{0.38f, 0.0f, 0.0f, 1.0f};
  const Rgba bright{0.78f, 0.04f, 0.03f, 1.0f};
  Image image = screen_overlay(kWidth, kHeight, [&](glm::vec2 p, float distance) {
    // 384 / 24 = 16 and 216 / 24 = 9, so the cell counts match the picture's size and must change
    // along with it or the divisor.
    const float grain = fractal_noise(p / 24.0f, {16, 9}, 4, 41u);
    // Noise shifts the distance before the threshold, which makes the inner border ragged: at
    // grain 0.5 the stain starts at 0.62, at grain 0.9 already at 0.44.
    const float edge = glm::smoothstep(0.62f, 1.2f, distance + (grain - 0.5f) * 0.45f);
    return with_alpha(mix(dark, bright, grain), edge * 0.85f);
  });
  // Splashes thrown in from the edges, with a few droplets just inside them.
  for (int i = 0; i < 16; ++i) {
    const glm::vec2 at = on_border(lattice_hash(i, 0, 43u), kWidth, kHeight);
    // A border point is never the centre, so the vector being normalized is not zero.
    const glm::vec2 inwards = glm::normalize(glm::vec2(kWidth, kHeight) * 0.5f - at);
    const glm::vec2 sideways(-inwards.y, inwards.x);
    const float size = 8.0f + 16.0f * lattice_hash(i, 1, 43u);
    const Rgba colour = with_alpha(mix(dark, bright, lattice_hash(i, 2, 43u)), 0.85f);
    image.paint(circle(at, size), colour);
    for (int drop = 1; drop <= 2; ++drop) {
      const float reach = size * (0.9f + 0.5f * static_cast<float>(drop)) * (0.8f + 0.4f * lattice_hash(i, drop, 47u));
      const glm::vec2 where = at + inwards * reach + sideways * (lattice_hash(i, drop, 53u) - 0.5f) * size;
      // The farther droplet is the smaller one: 0.22 of the splash's size, then 0.14. A fourth
      // droplet would get a negative radius.
      image.paint(circle(where, size * (0.3f - 0.08f * static_cast<float>(drop))), colour);
    }
  }
  return image;
}

Image paint_low_health_edge() {
  return screen_overlay(256.0f, 144.0f, [](glm::vec2 p, float distance) {
    const float grain = fractal_noise(p / 20.0f, {13, 8}, 3, 59u);
    // With grain 0.5 the corners reach the full alpha of 0.65, while the middle of a side gets
    // about 0.29.
    const float edge = glm::smoothstep(0.7f, 1.35f, distance + (grain - 0.5f) * 0.2f);
    return Rgba{0.55f, 0.0f, 0.02f, edge * 0.65f};
  });
}

Image paint_destroyed_flash() {
  return screen_overlay(256.0f, 144.0f, [](glm::vec2, float distance) {
    // Alpha falls from 0.5 in the middle to 0.1 at distance 1.3 and beyond, so even the corners
    // keep a faint tint.
    const float light = 1.0f - glm::smoothstep(0.0f, 1.3f, distance);
    return Rgba{1.0f, 0.93f, 0.72f, 0.1f + 0.4f * light};
  });
}

Image paint_black() { return Image(8, 8, Rgba{0.0f, 0.0f, 0.0f, 1.0f}); }

Image paint_boom_burst() {
  Image image(256, 160);
  const glm::vec2 centre{128.0f, 80.0f};
  const Shape outer = jagged_burst(centre, {120.0f, 74.0f}, {80.0f, 46.0f}, 14, 61u);
  paint_outlined(image, outer, radial_gradient(centre, 120.0f, Rgba{1.0f, 0.55f, 0.1f}, Rgba{0.8f, 0.1f, 0.04f}), 4.0f);
  // Same count of 14 as the outer burst but another seed, so the yellow star is not merely a
  // scaled copy of it.
  image.paint(jagged_burst(centre, {92.0f, 56.0f}, {62.0f, 36.0f}, 14, 67u), Rgba{1.0f, 0.82f, 0.18f, 1.0f});
  image.paint(circle(centre, 34.0f), radial_gradient(centre, 34.0f, Rgba{1.0f, 1.0f, 0.85f}, Rgba{1.0f, 0.9f, 0.4f}));
  return image;
}

Image paint_shout_bubble() {
  Image image(256, 128);
  const glm::vec2 centre{128.0f, 62.0f};
  // The tail's top edge lies inside the body, and both are united before outlining, so one outline
  // runs round the whole and no line crosses the joint.
  const Shape bubble = unite(jagged_burst(centre, {122.0f, 58.0f}, {104.0f, 46.0f}, 22, 71u),
                             polygon({{96, 100}, {124, 104}, {84, 124}}));
  paint_outlined(image, bubble, vertical_gradient(8.0f, kPaper, 120.0f, Rgba{0.86f, 0.83f, 0.74f}), 4.0f);
  return image;
}

Image paint_boss_warning_band() {
  constexpr float kStripe = 24.0f;
  Image image(512, 128);
  // The box is given by centre and half size: it spans y 18 to 110 and meets the stripes, which
  // span 2 to 18 and 110 to 126.
  image.paint(box({256, 64}, {254, 46}, 6), Rgba{0.06f, 0.0f, 0.0f, 0.78f});
  // Red and black hazard stripes along the top and the bottom of the band.
  for (const float y : {10.0f, 118.0f}) {
    image.paint(box({256, y}, {254, 8}), [](glm::vec2 p) {
      // Adding x and y slants the stripes by 45 degrees. A sum of 40 is black; 50 wraps to 2 and
      // is red.
      const bool red = std::fmod(p.x + p.y, 2.0f * kStripe) < kStripe;
      return red ? Rgba{0.88f, 0.1f, 0.05f, 1.0f} : Rgba{0.05f, 0.03f, 0.02f, 1.0f};
    });
  }
  return image;
}

Image paint_word_flash_band() {
  constexpr float kWidth = 512.0f;
  constexpr float kHeight = 128.0f;
  Image image(static_cast<int>(kWidth), static_cast<int>(kHeight));
  image.fill([&](glm::vec2 p) {
    // A stretched ellipse whose rim frays with the noise, like a brush stroke.
    const glm::vec2 local((p.x / kWidth - 0.5f) * 2.0f, (p.y / kHeight - 0.5f) * 2.0f);
    // Cells 40 pixels long and 6 high draw the noise out into streaks along the stroke.
    const float bristles = fractal_noise(glm::vec2(p.x / 40.0f, p.y / 6.0f), {13, 22}, 3, 73u);
    // Cubing x keeps the middle solid and moves the falloff towards the ends: 0.8 of the way out
    // counts as only 0.51.
    const float reach = glm::length(glm::vec2(std::pow(std::abs(local.x), 3.0f), local.y));
    const float inside = 1.0f - glm::smoothstep(0.72f, 0.95f, reach + (bristles - 0.5f) * 0.35f);
    return Rgba{0.04f, 0.03f, 0.02f, inside * 0.62f};
  });
  return image;
}

}  // namespace assetgen
