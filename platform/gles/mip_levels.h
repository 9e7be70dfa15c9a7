#pragma once
// A texture's smaller levels, made on the CPU. Under the software driver the GPU's own
// mipmap generation is a draw, and the first texture of a new size class makes it compile a
// shader for that draw: the better part of a tenth of a second, in the frame where a new
// picture first shows. Halving on the CPU costs a fraction of a millisecond.
#include <cstdint>
#include <vector>

namespace platform {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA8, rows in the order given
};

// The level below an RGBA8 image of width x height (each at least 1): half the size, rounded
// down but at least 1, each texel the mean of the up to four it covers, rounded to nearest.
MipLevel half_level(const std::uint8_t* pixels, int width, int height);

// Every level of a picture, from the full-size one given down to 1 x 1, each halved from the
// one before.
std::vector<MipLevel> mip_chain(MipLevel full_size);

}  // namespace platform
