/*
 * Paints a stage's landscape in layers, back to front, with each step drawing over the pixels left
 * by the one before. The land covers the whole canvas first; lights, hedges, smoke, specks or the
 * fortress follow in an order chosen per country. Colours come from the stage's palette, apart
 * from a few fixed ones such as smoke and snow. Shapes and positions vary through noise and hashes
 * fed by a seed computed from the stage number, not from a running random state. Coordinates are
 * pixels, with y growing downwards.
 */
#include "tools/assetgen/arcade_backgrounds.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/sprite_style.h"
#include "tools/assetgen/stage_palette.h"

namespace assetgen {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 288;
constexpr float kHorizon = 168.0f;

// The order is the stage order: paint_arcade_background casts the stage number less one to this
// type.
enum class Country { spring, autumn, winter, desert, fortress };

// Samples the noise along a single row, with cells steps across the image width: at 4 cells, x =
// 256 reads position 2.0.
float noise_1d(float x, float cells, std::uint32_t seed) {
  return fractal_noise({x / static_cast<float>(kWidth) * cells, 0.5f}, {1 << 16, 1}, 4, seed);
}

// Sky, hills and fields, each pixel from the layer it falls in.
void paint_land(Image& image, const StagePalette& palette, Country country, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    // A noise of 0 leaves this ridge on the horizon at 168, and 1 lifts it to 128; the near ridge
    // goes from 188 to 154 likewise. Where the near one comes out higher, no hill shows and the
    // sky meets the fields.
    const float far_ridge = kHorizon - 40.0f * noise_1d(p.x, 4.0f, seed);
    const float near_ridge = kHorizon + 20.0f - 34.0f * noise_1d(p.x, 3.0f, seed + 1u);
    // Painted look: every layer's colour drifts a little in broad soft strokes.
    const float stroke = fractal_noise({p.x / 40.0f, p.y / 14.0f}, {1 << 16, 1 << 16}, 3, seed + 2u);
    const float brush = 0.92f + 0.16f * stroke;
    if (p.y < far_ridge) {
      // The sky is returned without the brush, so its gradient stays smooth.
      return mix(palette.sky_top, palette.sky_horizon, std::clamp(p.y / kHorizon, 0.0f, 1.0f));
    }
    if (p.y < near_ridge) return shade(mix(palette.hills, palette.sky_horizon, 0.45f), brush);
    const float depth = (p.y - near_ridge) / (static_cast<float>(kHeight) - near_ridge);
    // The field colour is reached at a depth of 0.625: with the ridge at 170, that is about y =
    // 244.
    Rgba ground = mix(palette.hills, palette.ground_cover, std::clamp(depth * 1.6f, 0.0f, 1.0f));
    if (country != Country::desert && country != Country::winter) {
      // Furrowed fields: bands that widen towards the viewer.
      const float furrow = std::sin(std::pow(p.y - near_ridge + 4.0f, 0.6f) * 5.0f + p.x * 0.01f);
      ground = shade(ground, 1.0f + 0.06f * furrow);
    }
    return shade(ground, brush);
  });
}

// Dark hedges along the field edges, each a bumpy band.
void paint_hedgerows(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba hedge = shade(mix(palette.hills, palette.ground_cover, 0.3f), 0.55f);
  for (float base : {196.0f, 236.0f}) {
    image.adjust([&](glm::vec2 p, Rgba pixel) {
      // Adding base to the seed gives the two hedges different outlines. With noise 0.5 the first
      // one runs from 185 to 200.
      const float top = base - 6.0f - 10.0f * noise_1d(p.x * 3.0f, 8.0f, seed + static_cast<std::uint32_t>(base));
      if (p.y < top || p.y > base + 4.0f) return pixel;
      const float lit = 1.0f + 0.25f * (fractal_noise({p.x / 5.0f, p.y / 5.0f}, {1 << 16, 1 << 16}, 2, seed) - 0.5f);
      return shade(hedge, lit * (p.y < top + 3.0f ? 1.15f : 1.0f));
    });
  }
}

void paint_sky_light(Image& image, const StagePalette& palette, glm::vec2 centre, float radius) {
  // The glow, three times as wide as the disc, goes first so that the disc covers its centre.
  image.paint(circle(centre, radius * 3.0f), radial_gradient(centre, radius * 3.0f, with_alpha(palette.light, 0.45f),
                                                             with_alpha(palette.light, 0.0f)));
  image.paint(circle(centre, radius), flat(palette.light));
}

void paint_smoke(Image& image, glm::vec2 base, Rgba colour, std::uint32_t seed) {
  // Soft overlapping puffs, wider and fainter as the column rises and drifts.
  for (int puff = 0; puff < 16; ++puff) {
    const float rise = static_cast<float>(puff) * 6.5f;
    const glm::vec2 centre = base + glm::vec2(rise * 0.6f + 5.0f * lattice_hash(puff, 0, seed), -rise);
    const float radius = 9.0f + static_cast<float>(puff) * 1.3f;
    // Falls from 0.32 to 0.08 over the 16 puffs; it would reach zero at the twentieth, which
    // limits the loop's count.
    const float alpha = 0.32f - static_cast<float>(puff) * 0.016f;
    image.paint(circle(centre, radius),
                radial_gradient(centre, radius, with_alpha(colour, alpha), with_alpha(colour, 0.0f)));
  }
}

void paint_specks(Image& image, Rgba colour, float top, float bottom, int count, float size, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    // The second hash argument picks a separate value for x, y and size, so the three do not move
    // together.
    const glm::vec2 at(lattice_hash(i, 0, seed) * kWidth, top + lattice_hash(i, 1, seed) * (bottom - top));
    image.paint(circle(at, size * (0.5f + lattice_hash(i, 2, seed))), colour);
  }
}

void paint_fortress(Image& image, const StagePalette& palette) {
  const Rgba stone = shade(palette.hills, 0.55f);
  // The walls reach down behind the fields so the fortress stands on its hill.
  Shape walls = box({300, 160}, {120, 38});
  walls = unite(walls, box({210, 141}, {22, 57}));
  walls = unite(walls, box({390, 137}, {18, 61}));
  for (float x = 186.0f; x <= 414.0f; x += 12.0f) {
    // These are the top edges of the left tower, right tower and wall: the left tower's centre 141
    // less its half height 57 gives 84. Moving a box means changing its number here.
    const float top = (x < 236.0f) ? 84.0f : (x > 370.0f) ? 76.0f : 122.0f;
    walls = unite(walls, box({x, top - 2.0f}, {4, 4}));
  }
  image.paint(walls, flat(stone));
  for (float x : {210.0f, 390.0f, 300.0f}) image.paint(box({x, 146}, {3, 5}), with_alpha(Rgba{1.0f, 0.8f, 0.4f}, 0.9f));
  // Searchlights sweeping the sky from the towers.
  image.paint(polygon({{206, 90}, {214, 90}, {120, 0}, {70, 0}}), with_alpha(palette.light, 0.16f));
  // Each beam starts a little below its tower's top, here 80 against 76, so no sky shows between
  // them.
  image.paint(polygon({{386, 80}, {394, 80}, {470, 0}, {430, 0}}), with_alpha(palette.light, 0.16f));
}

}  // namespace

Image paint_arcade_background(int variant) {
  // Out-of-range variants take the nearest stage: -1 gives stage 1 and 7 gives stage 5.
  const int stage = std::clamp(variant, 0, 4) + 1;
  const auto country = static_cast<Country>(stage - 1);
  const StagePalette& palette = stage_palette(stage);
  const std::uint32_t seed = 500u + static_cast<std::uint32_t>(stage) * 31u;
  Image image(kWidth, kHeight);
  paint_land(image, palette, country, seed);
  switch (country) {
    case Country::spring:
      paint_sky_light(image, palette, {400, 56}, 20);
      paint_hedgerows(image, palette, seed);
      paint_smoke(image, {150, 190}, Rgba{0.45f, 0.45f, 0.45f}, seed);
      break;
    case Country::autumn:
      paint_sky_light(image, palette, {120, 130}, 30);
      paint_hedgerows(image, palette, seed);
      paint_smoke(image, {330, 196}, Rgba{0.30f, 0.28f, 0.27f}, seed);
      paint_smoke(image, {440, 186}, Rgba{0.35f, 0.32f, 0.30f}, seed + 1u);
      break;
    case Country::winter:
      paint_sky_light(image, palette, {300, 64}, 16);
      paint_hedgerows(image, palette, seed);
      // Snow comes last so that flakes also fall in front of the hedges.
      paint_specks(image, Rgba{1.0f, 1.0f, 1.0f, 0.85f}, 0.0f, kHeight, 160, 1.6f, seed);
      break;
    case Country::desert:
      paint_sky_light(image, palette, {256, 70}, 34);
      paint_smoke(image, {90, 182}, Rgba{0.25f, 0.22f, 0.20f}, seed);
      break;
    case Country::fortress:
      // Stars come first, so the moon and the fortress cover those behind them.
      paint_specks(image, with_alpha(palette.light, 0.9f), 0.0f, 120.0f, 90, 1.0f, seed);
      paint_sky_light(image, palette, {70, 50}, 14);
      paint_fortress(image, palette);
      // Painted after the fortress, whose walls end at 198, inside the first hedge's band.
      paint_hedgerows(image, palette, seed);
      break;
  }
  return image;
}

}  // namespace assetgen
