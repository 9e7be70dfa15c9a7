#pragma once
// Checks a PNG file's bytes without decoding its pixels, for the load of every texture at
// start-up: the signature, a valid header (size, bit depth and colour type), every chunk whole
// with its checksum right, image data that starts a zlib stream, a palette where the colour type
// needs one, and the end chunk. A file cut short or damaged anywhere fails here; the pixels are
// decoded once, when a renderer uploads them.
#include <string>
#include <string_view>

namespace engine {

struct PngSize {
  int width = 0;
  int height = 0;
};

// The image's size, or false with a message naming what is wrong.
bool check_png(std::string_view bytes, PngSize& size, std::string& error);

}  // namespace engine
