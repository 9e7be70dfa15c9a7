#pragma once
// Places the glyphs of a UTF-8 text: lines split at '\n', each line's box one line height
// tall, in pixels with y up. Sizes are the font's pixel height.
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

// Glyph quads for text whose first line's box has its top-left corner at top_left.
std::vector<GlyphQuad> layout_text(Font& font, std::string_view text, float size, glm::vec2 top_left);

}  // namespace platform
