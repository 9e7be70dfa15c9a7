#pragma once
// A text label drawn in its element's rectangle: UTF-8 text ("\n" starts a new line), colour,
// font size in canvas units, alignment, and an optional outline in its own colour. With wrap
// on, words flow onto further lines to stay within the rectangle's width; a word wider than
// that keeps a line to itself. With best fit on, the label takes the largest size from
// min_size to max_size at which its lines fit the rectangle (min_size when none does).
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text_lines.h"

namespace engine {

// Where the lines sit in the rectangle, vertically then horizontally.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct FittedText {
  int size = 0;  // canvas units
  std::vector<TextLine> lines;
};

class Text : public ComponentOf<Text> {
 public:
  std::string text;
  Color color;
  int font_size = 14;
  bool wrap = true;  // off for one-line labels, such as counters
  bool best_fit = false;
  int min_size = 10;
  int max_size = 40;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool outline = false;
  Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};

  void reflect(FieldVisitor& fields) override;

  // The size the label is drawn at in a rectangle of box canvas units, and its lines there. The
  // last answer is kept and given again while nothing it depends on has changed: labels are
  // fitted every frame and mostly stay as they are.
  const FittedText& fit(const FontMetrics& metrics, glm::vec2 box) const;
  // The lines the label is drawn in at size, in a rectangle box_width canvas units wide.
  std::vector<TextLine> lines(const FontMetrics& metrics, int size, float box_width) const;

 private:
  // What the kept fit was worked out from. Its lines are views into the text, so the text's
  // storage counts too: a copied label, or a text that moved to a new buffer, fits again.
  struct FitSettings {
    const char* text_storage = nullptr;
    const FontMetrics* metrics = nullptr;
    glm::vec2 box{-1.0f};
    int font_size = 0;
    bool wrap = true;
    bool best_fit = false;
    int min_size = 0;
    int max_size = 0;
    friend bool operator==(const FitSettings&, const FitSettings&) = default;
  };
  FittedText fit_anew(const FontMetrics& metrics, glm::vec2 box) const;

  mutable FitSettings fitted_with_;
  mutable std::string fitted_text_;
  mutable FittedText fitted_;
};

// "UpperLeft" ... "LowerRight"; an unknown name leaves alignment as it was and returns false.
const char* alignment_name(TextAlignment alignment);
bool alignment_from_name(std::string_view name, TextAlignment& alignment);
// Fractions of the free space left of and below the lines: 0, 0.5 or 1.
float horizontal_fraction(TextAlignment alignment);
float vertical_fraction(TextAlignment alignment);

}  // namespace engine
