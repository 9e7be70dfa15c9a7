/*
 * Cuts text at each "\n" and hands every paragraph to break_paragraph, which appends at least one
 * line to the shared result. Widths are sums of character advances at the given size, and
 * lines_extent reads them back instead of measuring again. The lines are views into the caller's
 * text, so they hold only while its storage does.
 */
#include "engine/ui/text_lines.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFitSlack = 1e-3f;

float width_of(const FontMetrics& metrics, std::string_view text, float size) {
  float width = 0.0f;
  while (!text.empty()) width += metrics.advance(take_character(text), size);
  return width;
}

// Adds the lines of one paragraph (text with no "\n"), filling each line with words while
// they fit.
void break_paragraph(const FontMetrics& metrics, std::string_view paragraph, float size, float max_width,
                     std::vector<TextLine>& lines) {
  // Unwrapped, the paragraph stays whole, with the spaces at its ends kept and counted in the
  // width.
  if (max_width == kNoWrap) {
    lines.push_back({paragraph, width_of(metrics, paragraph, size)});
    return;
  }
  const float space = metrics.advance(U' ', size);
  TextLine line;
  std::size_t line_start = 0;
  std::size_t line_end = 0;  // past the line's last word
  bool has_word = false;
  for (std::size_t at = 0;;) {
    const std::size_t word_start = paragraph.find_first_not_of(' ', at);
    if (word_start == std::string_view::npos) break;
    const std::size_t word_end = std::min(paragraph.find(' ', word_start), paragraph.size());
    const float word_width = width_of(metrics, paragraph.substr(word_start, word_end - word_start), size);
    at = word_end;
    if (has_word) {
      // Every space between the words counts: with letters 10 wide and spaces 5, "ab", two spaces
      // and "cd" join to 20 + 10 + 20 = 50.
      const float joined = line.width + space * static_cast<float>(word_start - line_end) + word_width;
      if (fits_within(joined, max_width)) {
        line.width = joined;
        line_end = word_end;
        continue;
      }
      // The word does not fit, so the line closes at its last word and the spaces before the new
      // word belong to neither line.
      line.text = paragraph.substr(line_start, line_end - line_start);
      lines.push_back(line);
    }
    line_start = word_start;
    line_end = word_end;
    line.width = word_width;
    has_word = true;
  }
  // A paragraph without words comes here with both offsets 0 and gives an empty line of width 0,
  // so blank lines keep their height.
  line.text = paragraph.substr(line_start, line_end - line_start);
  lines.push_back(line);
}

}  // namespace

bool fits_within(float extent, float room) { return extent <= room + kFitSlack; }

std::vector<TextLine> break_lines(const FontMetrics& metrics, std::string_view text, float size, float max_width) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0;;) {
    const std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) {
      break_paragraph(metrics, text.substr(start), size, max_width, lines);
      return lines;
    }
    break_paragraph(metrics, text.substr(start, stop - start), size, max_width, lines);
    // After a final "\n" start equals the text's length, which substr allows: "a\n" gives "a" and
    // an empty line.
    start = stop + 1;
  }
}

glm::vec2 lines_extent(const FontMetrics& metrics, const std::vector<TextLine>& lines, float size) {
  float widest = 0.0f;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return {widest, static_cast<float>(lines.size()) * metrics.line_height(size)};
}

}  // namespace engine
