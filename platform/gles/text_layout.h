#pragma once
// Places the glyphs of a UTF-8 text: lines split at '\n', each line's box one line height
// tall, in pixels with y up. Sizes are the font's pixel height.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Font;

struct GlyphQuad {
  glm::vec2 min, max;        // screen pixels
  glm::vec2 uv_min, uv_max;  // atlas texels of min and max
};

// The width of the longest line and the height of all lines.
glm::vec2 measure_text(Font& font, std::string_view text, float size);

// Glyph quads for text whose first line's box has its top-left corner at top_left. Each quad
// covers the texels of its glyph that hold a distance of at least least_value, and one texel
// more on each side (what a bilinear read beside them still takes in); a glyph with none is
// left out. 0 keeps whole glyph boxes.
std::vector<GlyphQuad> layout_text(Font& font, std::string_view text, float size, glm::vec2 top_left,
                                   std::uint8_t least_value);

}  // namespace platform
