#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace engine {
namespace {

// In the order of TextAlignment: rows top to bottom, columns left to right.
constexpr std::array<const char*, 9> kAlignmentNames{
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight",
};

int row(TextAlignment alignment) { return static_cast<int>(alignment) / 3; }
int column(TextAlignment alignment) { return static_cast<int>(alignment) % 3; }

}  // namespace

void Text::reflect(FieldVisitor& fields) {
  fields.field("text", text);
  fields.field("color", color);
  fields.field("font_size", font_size);
  fields.field("wrap", wrap);
  fields.field("best_fit", best_fit);
  fields.field("min_size", min_size);
  fields.field("max_size", max_size);
  std::string placement = alignment_name(alignment);
  fields.field("alignment", placement);
  alignment_from_name(placement, alignment);
  fields.field("outline", outline);
  fields.field("outline_color", outline_color);
}

const FittedText& Text::fit(const FontMetrics& metrics, glm::vec2 box) const {
  const FitSettings settings{text.data(), &metrics, box, font_size, wrap, best_fit, min_size, max_size};
  // Compared in place: a label is asked every frame, and a copy of its text would cost more.
  if (!(settings == fitted_with_) || text != fitted_text_) {
    fitted_ = fit_anew(metrics, box);
    fitted_with_ = settings;
    fitted_text_ = text;
  }
  return fitted_;
}

FittedText Text::fit_anew(const FontMetrics& metrics, glm::vec2 box) const {
  if (!best_fit) return {font_size, lines(metrics, font_size, box.x)};
  const int smallest = std::max(1, std::min(min_size, max_size));
  // Text grows with its size (and wraps onto more lines), so the largest fitting size is found
  // by halving the range; the lines of the last size that fitted are kept.
  FittedText fitting{smallest, {}};
  bool fitted = false;
  int low = smallest + 1;
  int high = std::max(smallest, max_size);
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    std::vector<TextLine> candidate = lines(metrics, middle, box.x);
    const glm::vec2 extent = lines_extent(metrics, candidate, static_cast<float>(middle));
    if (fits_within(extent.x, box.x) && fits_within(extent.y, box.y)) {
      fitting = {middle, std::move(candidate)};
      fitted = true;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (!fitted) fitting.lines = lines(metrics, smallest, box.x);
  return fitting;
}

std::vector<TextLine> Text::lines(const FontMetrics& metrics, int size, float box_width) const {
  return break_lines(metrics, text, static_cast<float>(size), wrap ? box_width : kNoWrap);
}

const char* alignment_name(TextAlignment alignment) { return kAlignmentNames[static_cast<std::size_t>(alignment)]; }

bool alignment_from_name(std::string_view name, TextAlignment& alignment) {
  for (std::size_t i = 0; i < kAlignmentNames.size(); ++i) {
    if (name == kAlignmentNames[i]) {
      alignment = static_cast<TextAlignment>(i);
      return true;
    }
  }
  return false;
}

float horizontal_fraction(TextAlignment alignment) { return 0.5f * static_cast<float>(column(alignment)); }

float vertical_fraction(TextAlignment alignment) { return 0.5f * static_cast<float>(2 - row(alignment)); }

}  // namespace engine
