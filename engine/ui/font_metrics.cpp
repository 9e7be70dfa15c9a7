/*
 * Supplies fixed-ratio metrics and measures text by breaking it into lines first, then taking
 * their extent.
 */
#include "engine/ui/font_metrics.h"

#include "engine/text/utf8.h"
#include "engine/ui/text_lines.h"

namespace engine {

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte is read beforehand because decoding removes it; a malformed 0xFF comes back as
  // U+00FF.
  return take_utf8_character(text).value_or(lead);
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
