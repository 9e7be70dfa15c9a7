// Text measurement and best-fit sizes: the largest size up to the maximum that fits the box.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Round numbers: every character half the size wide, lines exactly the size apart.
class HalfWidthMetrics : public FontMetrics {
 public:
  // The character is ignored, so a line's width depends only on how many characters the measuring
  // code counts in it; the multi-byte cases below rest on that.
  float advance(char32_t, float size) const override { return 0.5f * size; }
  float line_height(float size) const override { return size; }
};

TEST(MeasureText, TakesTheWidestLineAndEveryLineBreak) {
  const HalfWidthMetrics metrics;
  struct Case {
    std::string text;
    glm::vec2 expected;  // at size 10
  };
  // Empty text still takes one line's height, and a text ending in two breaks is three lines high.
  // The widest line alone sets the width: INCOMING is 8 characters at 5 each, 40.
  const Case cases[] = {
      {"", {0, 10}},
      {"ABCD", {20, 10}},
      {"WAVE 3\nINCOMING", {40, 20}},
      {"A\n\n", {5, 30}},
      {"h\xC3\xA9llo \xE2\x86\x92", {35, 10}},  // two- and three-byte characters count once
      {"\xC3(", {10, 10}},                      // a broken sequence: each byte counts
  };
  for (const Case& c : cases) {
    const glm::vec2 size = measure_text(metrics, c.text, 10.0f);
    EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.text;
    EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.text;
  }
}

TEST(TextBestFit, TakesTheLargestFittingSizeWithinTheBounds) {
  const HalfWidthMetrics metrics;
  struct Case {
    const char* what;
    std::string text;
    bool best_fit;
    int min_size, max_size;
    glm::vec2 box;
    int expected;
  };
  // Ten characters are 5 * size wide, so a box 100 wide allows 20 at most; a box 30 high allows 30
  // for one line and 15 for two. The tighter of the two decides, then the bounds limit the result,
  // the minimum winning even where the text overflows the box.
  const Case cases[] = {
      {"off: the font size", "ABCDEFGHIJ", false, 10, 40, {100, 30}, 14},
      {"width limits", "ABCDEFGHIJ", true, 10, 40, {100, 30}, 20},
      {"exact fit counts", "ABCDEFGHIJ", true, 10, 40, {100, 20}, 20},
      {"height limits", "AB", true, 10, 40, {100, 30}, 30},
      {"two lines halve the height", "ABCD\nEF", true, 1, 50, {100, 30}, 15},
      {"the maximum caps it", "AB", true, 10, 12, {100, 30}, 12},
      {"the minimum when nothing fits", "ABCDEFGHIJ", true, 25, 40, {100, 30}, 25},
      {"a minimum at the fit", "ABCDEFGHIJ", true, 20, 40, {100, 30}, 20},
      {"an empty box", "AB", true, 3, 40, {0, 0}, 3},
  };
  for (const Case& c : cases) {
    // A fresh label keeps its default font size, which is the 14 expected when best fit is off.
    Text label;
    label.text = c.text;
    label.best_fit = c.best_fit;
    label.min_size = c.min_size;
    label.max_size = c.max_size;
    EXPECT_EQ(label.fitted_size(metrics, c.box), c.expected) << c.what;
  }
}

TEST(TextBestFit, ApproximateMetricsGiveTheLargestSizeThatFits) {
  const FontMetrics& metrics = approximate_font_metrics();
  const std::string texts[] = {"GOLD", "+100", "WAVE 12\nINCOMING", "TAP TO CONTINUE"};
  const glm::vec2 boxes[] = {{160, 30}, {300, 120}, {45, 200}};
  for (const std::string& text : texts) {
    for (const glm::vec2 box : boxes) {
      Text label;
      label.text = text;
      label.best_fit = true;
      // The bounds must lie beyond the answers: a result held up at 1 could fail the first check
      // below, and one held down at 300 the second.
      label.min_size = 1;
      label.max_size = 300;
      const int size = label.fitted_size(metrics, box);
      const glm::vec2 at_size = measure_text(metrics, text, static_cast<float>(size));
      // Trying just the next size is enough as long as text never measures smaller at a larger
      // size.
      const glm::vec2 one_larger = measure_text(metrics, text, static_cast<float>(size + 1));
      EXPECT_TRUE(at_size.x <= box.x && at_size.y <= box.y) << text << " at " << size;
      EXPECT_TRUE(one_larger.x > box.x || one_larger.y > box.y) << text << " at " << size + 1;
    }
  }
}

TEST(TextAlignment, NamesRoundTripAndUnknownNamesChangeNothing) {
  for (int i = 0; i < 9; ++i) {
    const auto alignment = static_cast<TextAlignment>(i);
    // The starting value differs from the one looked up, so a lookup that leaves it untouched
    // fails the comparison.
    TextAlignment read = alignment == TextAlignment::UpperLeft ? TextAlignment::LowerRight : TextAlignment::UpperLeft;
    EXPECT_TRUE(alignment_from_name(alignment_name(alignment), read)) << alignment_name(alignment);
    EXPECT_EQ(read, alignment);
  }
  TextAlignment kept = TextAlignment::LowerCenter;
  // Names are matched by case, so the lower-case spelling counts as unknown.
  EXPECT_FALSE(alignment_from_name("middlecenter", kept));
  EXPECT_EQ(kept, TextAlignment::LowerCenter);
  EXPECT_STREQ(alignment_name(TextAlignment::UpperRight), "UpperRight");
  // Fractions grow rightwards and upwards: right and upper are 1, left and lower are 0.
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::UpperRight), 1.0f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::UpperRight), 1.0f);
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::LowerLeft), 0.0f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::LowerLeft), 0.0f);
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::MiddleCenter), 0.5f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::MiddleCenter), 0.5f);
}

}  // namespace
}  // namespace engine
