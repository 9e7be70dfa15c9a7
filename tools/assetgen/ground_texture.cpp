#include "tools/assetgen/ground_texture.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/noise.h"

namespace assetgen {
namespace {

constexpr float kSize = static_cast<float>(kGroundTextureSize);

// Tiling noise with `cells` lattice cells across and down the tile.
float noise(glm::vec2 p, glm::ivec2 cells, int octaves, std::uint32_t seed) {
  return fractal_noise({p.x / kSize * static_cast<float>(cells.x), p.y / kSize * static_cast<float>(cells.y)}, cells,
                       octaves, seed);
}

// Paints a shape made at `centre`, and its copies across the tile's edges, so the tile stays
// seamless.
template <class MakeShape>
void paint_wrapped(Image& image, glm::vec2 centre, float reach, Rgba colour, MakeShape make) {
  for (float dy : {-kSize, 0.0f, kSize}) {
    for (float dx : {-kSize, 0.0f, kSize}) {
      const glm::vec2 at = centre + glm::vec2(dx, dy);
      if (at.x + reach < 0.0f || at.y + reach < 0.0f || at.x - reach > kSize || at.y - reach > kSize) continue;
      image.paint(make(at), colour);
    }
  }
}

// One scattered item per cell of `cell` pixels where the cell's draw falls under `density`
// (times the cover test at its centre); `paint` gets the centre and three draws in [0, 1).
template <class Accept, class PaintOne>
void scatter(int cell, float density, std::uint32_t seed, Accept accept, PaintOne paint) {
  const int cells = kGroundTextureSize / cell;
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      if (lattice_hash(cx, cy, seed) > density) continue;
      const glm::vec2 centre((static_cast<float>(cx) + lattice_hash(cx, cy, seed + 1u)) * static_cast<float>(cell),
                             (static_cast<float>(cy) + lattice_hash(cx, cy, seed + 2u)) * static_cast<float>(cell));
      if (!accept(centre)) continue;
      paint(centre, lattice_hash(cx, cy, seed + 3u), lattice_hash(cx, cy, seed + 4u), lattice_hash(cx, cy, seed + 5u));
    }
  }
}

}  // namespace

Image paint_ground_texture(const StagePalette& palette, std::uint32_t seed) {
  Image image(kGroundTextureSize, kGroundTextureSize);
  // How much cover (grass, leaves, snow, sand) a point has: wide patches with ragged edges.
  auto cover_at = [seed](glm::vec2 p) {
    return smoothstep(0.40f, 0.52f, 0.75f * noise(p, {3, 3}, 3, seed) + 0.25f * noise(p, {24, 24}, 2, seed + 1u));
  };
  const Rgba earth = palette.earth;
  const Rgba cover = palette.ground_cover;
  image.fill([&](glm::vec2 p) {
    const float covered = cover_at(p);
    const Rgba soil = shade(earth, 0.85f + 0.3f * noise(p, {12, 12}, 3, seed + 2u));
    // Cover drifts between a duller and a fresher shade over a few metres.
    const Rgba growth =
        mix(shade(mix(cover, earth, 0.25f), 0.85f), shade(cover, 1.05f), noise(p, {8, 8}, 3, seed + 5u));
    Rgba colour = mix(soil, growth, covered);
    // Blades and ruts: noise stretched along the lane, stronger where there is cover.
    const float blades = noise(p, {96, 24}, 2, seed + 3u);
    colour = shade(colour, 1.0f + (blades - 0.5f) * (0.12f + 0.2f * covered));
    // Soft light and shade over a few metres, so the repeats do not line up to the eye.
    return shade(colour, 0.9f + 0.2f * noise(p, {6, 6}, 2, seed + 4u));
  });

  auto on_earth = [&](glm::vec2 p) { return cover_at(p) < 0.4f; };
  auto on_cover = [&](glm::vec2 p) { return cover_at(p) > 0.5f; };
  auto anywhere = [](glm::vec2) { return true; };

  // Scorched ground from old shell bursts: ragged dark smudges, each a few overlapping blots.
  scatter(128, 0.3f, seed + 10u, anywhere, [&](glm::vec2 c, float a, float b, float d) {
    for (int i = 0; i < 5; ++i) {
      const float angle = 6.2832f * (b + 0.2f * static_cast<float>(i));
      const float radius =
          (6.0f + 8.0f * a) * (0.6f + 0.5f * lattice_hash(i, 0, seed + 11u + static_cast<std::uint32_t>(d * 97.0f)));
      const glm::vec2 blot = c + (4.0f + 6.0f * a) * glm::vec2(std::cos(angle), std::sin(angle));
      paint_wrapped(image, blot, radius + 1.0f, Rgba{0.07f, 0.06f, 0.05f, 0.16f},
                    [&](glm::vec2 at) { return circle(at, radius); });
    }
  });
  // Tufts of cover: three short blades fanning out from a root, light on one side.
  scatter(10, 0.8f, seed + 20u, on_cover, [&](glm::vec2 c, float a, float b, float d) {
    const Rgba blade = shade(cover, 0.7f + 0.55f * a);
    for (int i = 0; i < 3; ++i) {
      const float angle = -1.57f + (static_cast<float>(i) - 1.0f) * 0.5f + (b - 0.5f) * 0.6f;
      const float length = 3.0f + 3.0f * d;
      const glm::vec2 tip = c + length * glm::vec2(std::cos(angle), std::sin(angle));
      paint_wrapped(image, c, length + 1.0f, blade, [&](glm::vec2 at) { return capsule(at, at + (tip - c), 0.6f); });
    }
  });
  // Pebbles and clods on bare earth: a dark underside and a lit top.
  scatter(16, 0.45f, seed + 30u, on_earth, [&](glm::vec2 c, float a, float b, float) {
    const float radius = 1.0f + 1.2f * a;
    paint_wrapped(image, c, radius + 1.0f, shade(earth, 0.6f),
                  [&](glm::vec2 at) { return circle(at + glm::vec2(0.5f, 0.7f), radius); });
    paint_wrapped(image, c, radius + 1.0f, mix(earth, palette.concrete, 0.3f + 0.3f * b),
                  [&](glm::vec2 at) { return circle(at, radius * 0.8f); });
  });
  // Fine grain, two texels across, so no gradient bands even on flat colour. The stages' sun
  // brightens the ground by about a quarter, so it is painted muted and a little dark, leaving
  // the soldiers, vehicles and effects the brightest colours on screen.
  image.adjust([seed](glm::vec2 p, Rgba pixel) {
    const float n = lattice_hash(static_cast<int>(p.x) / 2, static_cast<int>(p.y) / 2, seed + 40u) - 0.5f;
    const float grey = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
    return shade(mix(Rgba{grey, grey, grey}, pixel, 0.78f), 0.8f * (1.0f + 0.08f * n));
  });
  return image;
}

}  // namespace assetgen
