#pragma once
// The next smaller mipmap level of an RGBA8 image, made on the CPU: the software driver's own
// mipmap generation draws each level through shaders it compiles first, which cost about a
// quarter of the launch before the first frame.
#include <cstdint>
#include <vector>

namespace platform {

// The image at half its width and height (each at least 1, odd sizes rounded down as GL sizes
// levels); each pixel the rounded mean of the 2x2 block it covers, clamped at the edges.
std::vector<std::uint8_t> half_size_level(const std::uint8_t* pixels, int width, int height);

inline int half_size(int extent) { return extent > 1 ? extent / 2 : 1; }

}  // namespace platform
