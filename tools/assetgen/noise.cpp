/*
 * Builds repeating noise from hashed lattice points: a point takes a smoothed blend of its four
 * surrounding corners, and the fractal version sums such layers. No state is kept between calls.
 * Corners are wrapped into the period before hashing, which makes opposite edges of a tile agree.
 */
#include "tools/assetgen/noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The % operator keeps the sign of value, so negative remainders are shifted up: wrap(-1, 8) gives
// 7. The period must be positive.
int wrap(int value, int period) {
  const int r = value % period;
  return r < 0 ? r + period : r;
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float lattice_hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Keeps the top 24 bits, which a float holds exactly, so the result stops just short of 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

float value_noise(glm::vec2 point, glm::ivec2 period, std::uint32_t seed) {
  const float fx = std::floor(point.x);
  const float fy = std::floor(point.y);
  const int x0 = wrap(static_cast<int>(fx), period.x);
  const int y0 = wrap(static_cast<int>(fy), period.y);
  const int x1 = wrap(x0 + 1, period.x);
  const int y1 = wrap(y0 + 1, period.y);
  const float tx = smooth(point.x - fx);
  const float ty = smooth(point.y - fy);
  const float top = lattice_hash(x0, y0, seed) + (lattice_hash(x1, y0, seed) - lattice_hash(x0, y0, seed)) * tx;
  const float bottom = lattice_hash(x0, y1, seed) + (lattice_hash(x1, y1, seed) - lattice_hash(x0, y1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float fractal_noise(glm::vec2 point, glm::ivec2 period, int octaves, std::uint32_t seed) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += value_noise(point, period, seed + static_cast<std::uint32_t>(octave) * 7919u) * weight;
    total += weight;
    point *= 2.0f;
    // Doubling the period along with the point keeps every octave repeating over the same stretch
    // of the original coordinates.
    period *= 2;
    weight *= 0.5f;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that restores the range. At least one
  // octave is needed, or this is 0 / 0.
  return sum / total;
}

}  // namespace assetgen
