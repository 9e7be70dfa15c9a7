/*
 * Supplies the layers from which a tiling texture is put together, on a square of kTextureSize
 * pixels. Camouflage and stripes replace the whole picture and so belong first; the others change
 * or paint over what is there. Blotches, stains and brightness draw on tiled_noise, while dots and
 * grain take hashed values per cell. The same seed gives the same pattern again.
 */
#include "tools/assetgen/texture_layers.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "tools/assetgen/noise.h"

namespace assetgen {
namespace {

constexpr float kSize = static_cast<float>(kTextureSize);

// Distance in pixels from `value` to the nearest multiple of `spacing` past `offset`.
float distance_to_line(float value, int spacing, int offset) {
  const float s = static_cast<float>(spacing);
  float local = std::fmod(value - static_cast<float>(offset), s);
  // fmod keeps the sign of its input: value 2, spacing 32 and offset 8 give -6, which becomes 26,
  // and the distance is then min(26, 6) = 6.
  if (local < 0.0f) local += s;
  return std::min(local, s - local);
}

}  // namespace

float tiled_noise(glm::vec2 pixel, glm::ivec2 cells, int octaves, std::uint32_t seed) {
  // Pixels become lattice units: pixel 64 of 128 with 4 cells lies at 2.0. The lattice therefore
  // spans exactly one texture.
  const glm::vec2 point(pixel.x / kSize * static_cast<float>(cells.x), pixel.y / kSize * static_cast<float>(cells.y));
  return fractal_noise(point, cells, octaves, seed);
}

void paint_camouflage(Image& image, const std::array<Rgba, 3>& colours, int cells, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    const float middle = smoothstep(0.49f, 0.52f, tiled_noise(p, {cells, cells}, 3, seed));
    // The darkest colour lies over the other two and starts at a higher noise value, so it covers
    // less; its own seed keeps its blotches from following the middle ones.
    const float dark = smoothstep(0.56f, 0.59f, tiled_noise(p, {cells, cells}, 3, seed + 101u));
    return mix(mix(colours[0], colours[1], middle), colours[2], dark);
  });
}

void paint_stripes(Image& image, const std::array<Rgba, 3>& colours, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    // Two diagonal periods across the tile, so the bands meet themselves at the edges.
    const float warp = (tiled_noise(p, {4, 4}, 2, seed) - 0.5f) * 0.5f;
    // The warp can reach -0.25, and fmod would then return a negative remainder; adding a whole
    // number prevents that without moving the bands.
    const float band = std::fmod((p.x + p.y) / kSize * 2.0f + warp + 4.0f, 1.0f);
    return band < 0.45f ? colours[0] : band < 0.72f ? colours[1] : colours[2];
  });
}

void paint_dots(Image& image, Rgba colour, int cell_size, float density, float radius, std::uint32_t seed) {
  const int cells = kTextureSize / cell_size;
  // How far a centre may stray from the middle of its cell. For 16-pixel cells and radius 2 this
  // is 5, and the largest dot of 2.6 then reaches 7.6, short of the cell's border at 8, so dots
  // are not cut off at the texture's edge.
  const float room = static_cast<float>(cell_size) * 0.5f - radius - 1.0f;
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      if (lattice_hash(cx, cy, seed) > density) continue;
      const glm::vec2 centre((static_cast<float>(cx) + 0.5f) * static_cast<float>(cell_size) +
                                 (lattice_hash(cx, cy, seed + 1u) - 0.5f) * 2.0f * room,
                             (static_cast<float>(cy) + 0.5f) * static_cast<float>(cell_size) +
                                 (lattice_hash(cx, cy, seed + 2u) - 0.5f) * 2.0f * room);
      image.paint(circle(centre, radius * (0.7f + 0.6f * lattice_hash(cx, cy, seed + 3u))), colour);
    }
  }
}

void paint_seams(Image& image, glm::ivec2 spacing, glm::ivec2 offset, float strength) {
  image.adjust([&](glm::vec2 p, Rgba pixel) {
    float darkness = 0.0f;
    float light = 0.0f;
    if (spacing.x > 0) {
      const float d = distance_to_line(p.x, spacing.x, offset.x);
      darkness = std::max(darkness, 1.0f - smoothstep(0.5f, 1.5f, d));
      light = std::max(light, 1.0f - smoothstep(1.5f, 2.5f, distance_to_line(p.x - 1.5f, spacing.x, offset.x)));
    }
    if (spacing.y > 0) {
      const float d = distance_to_line(p.y, spacing.y, offset.y);
      darkness = std::max(darkness, 1.0f - smoothstep(0.5f, 1.5f, d));
      light = std::max(light, 1.0f - smoothstep(1.5f, 2.5f, distance_to_line(p.y - 1.5f, spacing.y, offset.y)));
    }
    // The light fades out under the dark line, so the highlight shows only beside it. At strength
    // 0.4 the middle of a seam scales by 0.6 and its lit edge by 1.16.
    return shade(pixel, (1.0f - strength * darkness) * (1.0f + 0.4f * strength * light * (1.0f - darkness)));
  });
}

void paint_rivets(Image& image, glm::ivec2 spacing, glm::ivec2 offset, float radius) {
  // Unlike in paint_seams, both spacings must be above zero, or these loops would never end.
  for (int y = offset.y; y < kTextureSize; y += spacing.y) {
    for (int x = offset.x; x < kTextureSize; x += spacing.x) {
      const glm::vec2 centre(static_cast<float>(x), static_cast<float>(y));
      image.paint(circle(centre + glm::vec2(0.6f), radius), Rgba{0.0f, 0.0f, 0.0f, 0.45f});
      // Read after the shadow is painted, so the head starts from a colour already darkened by it;
      // reading it earlier would make the rivets brighter.
      const Rgba base = image.at(x, y);
      image.paint(circle(centre, radius), [=](glm::vec2 p) {
        const float lit = std::clamp(1.0f - glm::length(p - centre + glm::vec2(radius * 0.4f)) / radius, 0.0f, 1.0f);
        return shade(base, 0.9f + 0.6f * lit);
      });
    }
  }
}

void vary_brightness(Image& image, float strength, int cells, std::uint32_t seed) {
  image.adjust([&](glm::vec2 p, Rgba pixel) {
    return shade(pixel, 1.0f + strength * (tiled_noise(p, {cells, cells}, 4, seed) - 0.5f) * 2.0f);
  });
}

void stain(Image& image, Rgba colour, glm::ivec2 cells, float threshold, float strength, std::uint32_t seed) {
  image.adjust([&](glm::vec2 p, Rgba pixel) {
    // For a threshold of 0.62 the stain fades in between noise 0.62 and 0.74, and the strength
    // caps how much of the colour shows.
    const float amount = smoothstep(threshold, threshold + 0.12f, tiled_noise(p, cells, 3, seed));
    return mix(pixel, with_alpha(colour, pixel.a), amount * strength);
  });
}

void add_grain(Image& image, float strength, std::uint32_t seed) {
  image.adjust([&](glm::vec2 p, Rgba pixel) {
    // Grains two pixels across: as rough to the eye as single pixels, and smaller files.
    const float n = lattice_hash(static_cast<int>(p.x) / 2, static_cast<int>(p.y) / 2, seed) - 0.5f;
    return shade(pixel, 1.0f + strength * n * 2.0f);
  });
}

}  // namespace assetgen
