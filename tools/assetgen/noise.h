#pragma once
// Deterministic value noise for the procedural textures: the same seed gives the same
// pattern on every machine, and a pattern can repeat so that a texture tiles without seams.
#include <cstdint>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

namespace assetgen {

// 0 below edge0, 1 above edge1, a smooth S-curve between.
float smoothstep(float edge0, float edge1, float x);

// A value in [0, 1) for a lattice point.
float lattice_hash(int x, int y, std::uint32_t seed);

// Smooth noise in [0, 1] with one lattice cell per unit, repeating every `period` cells
// (across, down).
float value_noise(glm::vec2 point, glm::ivec2 period, std::uint32_t seed);

// Octaves of value noise, each twice as fine and half as strong as the one before; [0, 1].
float fractal_noise(glm::vec2 point, glm::ivec2 period, int octaves, std::uint32_t seed);

}  // namespace assetgen
