#pragma once
// Text measurement for layout. The renderer supplies metrics of the font it draws with; the
// approximate metrics let layout (best-fit sizes) work headless with no font loaded.
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one character at a font size, in the same units as the size.
  virtual float advance(char32_t character, float size) const = 0;
  // Distance between the baselines of two lines.
  virtual float line_height(float size) const = 0;
};

// Every character as wide as an average glyph of a sans-serif font.
class ApproximateFontMetrics : public FontMetrics {
 public:
  float advance(char32_t character, float size) const override;
  float line_height(float size) const override;
};

const FontMetrics& approximate_font_metrics();

// Takes one UTF-8 character off the front of a non-empty text; a malformed byte reads as itself.
char32_t take_character(std::string_view& text);

// Width of the widest line and the height of all lines; text is UTF-8, "\n" breaks lines.
glm::vec2 measure_text(const FontMetrics& metrics, std::string_view text, float size);

}  // namespace engine
