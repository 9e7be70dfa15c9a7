#include "engine/ui/font_metrics.h"

#include "engine/ui/text_lines.h"

namespace engine {

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t character = extra == 0 ? lead : lead & (0x3F >> extra);
  std::size_t used = 1;
  for (; used <= static_cast<std::size_t>(extra) && used < text.size(); ++used) {
    const auto next = static_cast<unsigned char>(text[used]);
    if ((next & 0xC0) != 0x80) break;
    character = (character << 6) | (next & 0x3F);
  }
  if (used != static_cast<std::size_t>(extra) + 1) {
    character = lead;
    used = 1;
  }
  text.remove_prefix(used);
  return character;
}

float ApproximateFontMetrics::advance(char32_t, float size) const { return 0.6f * size; }

float ApproximateFontMetrics::line_height(float size) const { return 1.17f * size; }

const FontMetrics& approximate_font_metrics() {
  static const ApproximateFontMetrics metrics;
  return metrics;
}

glm::vec2 measure_text(const FontMetrics& metrics, std::string_view text, float size) {
  return lines_extent(metrics, break_lines(metrics, text, size), size);
}

}  // namespace engine
