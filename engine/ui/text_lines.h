#pragma once
// Breaks a label's text into the lines it is drawn in: at every "\n" and, when a width is
// given, between words so that each line fits it. Layout of labels (best fit, bounds) and the
// renderers that draw them take their lines from here, so they always agree.
#include <limits>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font_metrics.h"

namespace engine {

// A width for lines that only "\n" breaks.
inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

struct TextLine {
  std::string_view text;  // part of the text broken, without its "\n"
  float width = 0.0f;     // at the size broken at
};

// The lines of UTF-8 text at a font size. With a max_width, words are split at spaces and go
// on the line as long as it stays within max_width, and the spaces at the ends of the lines
// are dropped; a word wider than max_width has a line to itself. An empty text is one empty
// line.
std::vector<TextLine> break_lines(const FontMetrics& metrics, std::string_view text, float size,
                                  float max_width = kNoWrap);

// Width of the widest line and the height of all lines.
glm::vec2 lines_extent(const FontMetrics& metrics, const std::vector<TextLine>& lines, float size);

// Whether an extent fits the room for it. Lengths measured in canvas units and in pixels
// differ by rounding, so a hair over still fits: either way the same lines come out.
bool fits_within(float extent, float room);

}  // namespace engine
