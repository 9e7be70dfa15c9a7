#pragma once
// Layers that the stage-variant textures are built from: camouflage paint, seams, rivets,
// dirt and grain. Every layer repeats at the texture's edges so the textures tile.
#include <array>
#include <cstdint>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include "tools/assetgen/image.h"

namespace assetgen {

inline constexpr int kTextureSize = 128;

// Noise in [0, 1] over the texture with `cells` lattice cells across and down.
float tiled_noise(glm::vec2 pixel, glm::ivec2 cells, int octaves, std::uint32_t seed);

// Three-colour blotches (lightest, middle, darkest), `cells` blotch cells across.
void paint_camouflage(Image& image, const std::array<Rgba, 3>& colours, int cells, std::uint32_t seed);
// Three-colour wavy diagonal bands.
void paint_stripes(Image& image, const std::array<Rgba, 3>& colours, std::uint32_t seed);
// Small round dots of `colour`, one per cell of `cell_size` pixels where the cell's draw
// falls under `density`.
void paint_dots(Image& image, Rgba colour, int cell_size, float density, float radius, std::uint32_t seed);
// Seams every `spacing` pixels (0 = none in that direction): a dark line with a light edge.
void paint_seams(Image& image, glm::ivec2 spacing, glm::ivec2 offset, float strength);
// Rivet heads on a grid of `spacing` pixels starting at `offset`.
void paint_rivets(Image& image, glm::ivec2 spacing, glm::ivec2 offset, float radius);

// Brightness varied by soft noise: pixels scale by 1 ± strength.
void vary_brightness(Image& image, float strength, int cells, std::uint32_t seed);
// Colour blended towards `colour` where noise of `cells` (across, down) exceeds `threshold`.
void stain(Image& image, Rgba colour, glm::ivec2 cells, float threshold, float strength, std::uint32_t seed);
// Fine per-pixel grain.
void add_grain(Image& image, float strength, std::uint32_t seed);

}  // namespace assetgen
