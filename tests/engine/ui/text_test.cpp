// Text measurement, line breaking and best-fit sizes: the largest size up to the maximum at
// which the label's lines fit the box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lines.h"

namespace engine {
namespace {

// Round numbers: every character half the size wide, lines exactly the size apart.
class HalfWidthMetrics : public FontMetrics {
 public:
  // Ignores the character, so widths can be worked out by counting: four characters at size 10 are
  // 4 x 5 = 20 wide.
  float advance(char32_t, float size) const override { return 0.5f * size; }
  float line_height(float size) const override { return size; }
};

// Copies each line out of the label's text, so the results can be compared as plain strings and
// don't depend on the label's storage.
std::vector<std::string> texts_of(const std::vector<TextLine>& lines) {
  std::vector<std::string> texts;
  for (const TextLine& line : lines) texts.emplace_back(line.text);
  return texts;
}

// Wrapping is on unless asked otherwise. The fit may choose sizes from min_size to max_size, both
// included.
Text best_fit_label(const std::string& text, int min_size, int max_size, bool wrap = true) {
  Text label;
  label.text = text;
  label.best_fit = true;
  label.min_size = min_size;
  label.max_size = max_size;
  label.wrap = wrap;
  return label;
}

// Characters, not bytes, of UTF-8 text: every byte but continuation bytes.
int characters(const std::string& text) {
  int count = 0;
  // Continuation bytes have the top bits 10, which the mask turns into 0x80. The two bytes C3 A9
  // thus count once: C3 adds one and A9 adds nothing.
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

// The height is the number of line breaks plus one, times the line height. An empty text is
// therefore still 10 high, and a letter followed by two newlines is 30 high.
TEST(MeasureText, TakesTheWidestLineAndEveryLineBreak) {
  const HalfWidthMetrics metrics;
  struct Case {
    std::string text;
    glm::vec2 expected;  // at size 10
  };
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

// At size 10 every character and space is 5 wide.
TEST(BreakLines, WrapsAtSpacesWithinTheWidthAndAtEveryNewline) {
  const HalfWidthMetrics metrics;
  struct Case {
    const char* what;
    std::string text;
    float width;
    std::vector<std::string> expected;
  };
  // A line may be exactly as wide as the limit: seven characters take 35 and stay whole at 35, but
  // break at 34.9. A word wider than the limit is not split; it overflows on a line of its own.
  const Case cases[] = {
      {"words while they fit", "ONE TWO THREE", 40, {"ONE TWO", "THREE"}},
      {"an exact fit stays", "ONE TWO", 35, {"ONE TWO"}},
      {"a hair narrower breaks", "ONE TWO", 34.9f, {"ONE", "TWO"}},
      {"no width: only newlines", "ONE TWO THREE", kNoWrap, {"ONE TWO THREE"}},
      {"newlines break", "GO\nNOW", 100, {"GO", "NOW"}},
      {"newlines and wrapping", "HOLD THE LINE\nGO", 40, {"HOLD THE", "LINE", "GO"}},
      {"empty lines kept", "A\n\nB", 100, {"A", "", "B"}},
      {"an empty text is one line", "", 100, {""}},
      {"an over-long word has its own line", "AMMUNITION IS LOW", 30, {"AMMUNITION", "IS LOW"}},
      {"spaces inside a line kept", "GO  NOW", 100, {"GO  NOW"}},
      {"spaces at a break dropped", "GO  NOW", 20, {"GO", "NOW"}},
      {"spaces at the ends dropped", "  GO ", 100, {"GO"}},
      {"only spaces", "   ", 100, {""}},
      {"characters, not bytes", "h\xC3\xA9llo w\xC3\xB6rld", 30, {"h\xC3\xA9llo", "w\xC3\xB6rld"}},
  };
  for (const Case& c : cases) {
    // The lines are views into the case's own string, which outlives them here. Passing a
    // temporary string would leave them dangling.
    const std::vector<TextLine> lines = break_lines(metrics, c.text, 10.0f, c.width);
    EXPECT_EQ(texts_of(lines), c.expected) << c.what;
    for (const TextLine& line : lines) {
      const std::string text(line.text);
      // The width covers only the characters kept. Two letters with spaces around them measure 10,
      // so dropped spaces must not shift text that is aligned by its width.
      EXPECT_FLOAT_EQ(line.width, 5.0f * static_cast<float>(characters(text))) << c.what << ": " << text;
    }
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
  // Ten characters are 5 x size wide, so a box 100 wide allows size 20. Two lines in a height of
  // 30 allow 15. When even the minimum is too large it is still used: at size 25 the ten
  // characters take 125 and overflow the box.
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
    Text label = best_fit_label(c.text, c.min_size, c.max_size);
    // The helper turns best fit on, so the first case switches it off here and must get the
    // label's default font size whatever the box and bounds.
    label.best_fit = c.best_fit;
    EXPECT_EQ(label.fit(metrics, c.box).size, c.expected) << c.what;
  }
}

// With wrapping the size is the largest at which the wrapped lines fit both ways; a word too
// long for the width shrinks the text to fit it; with wrap off the text stays on one line.
TEST(TextBestFit, WrappedLinesFitTheBoxAtTheLargestSize) {
  const HalfWidthMetrics metrics;
  struct Case {
    const char* what;
    std::string text;
    bool wrap;
    glm::vec2 box;
    int expected_size;
    std::vector<std::string> expected_lines;
  };
  const std::string order = "HOLD THE LINE AT THE HEDGE";
  // In the 100 x 200 box, size 33 allows six characters a line, giving five lines and a height of
  // 165. At 34 six characters take 102, so "AT THE" splits, and six lines need 204. With wrap off,
  // 26 characters take 91 at size 7 and 104 at size 8.
  const Case cases[] = {
      {"a narrow box: three lines", order, true, {100, 60}, 20, {"HOLD THE", "LINE AT", "THE HEDGE"}},
      {"a wide box: two lines", order, true, {200, 40}, 20, {"HOLD THE LINE AT THE", "HEDGE"}},
      {"a tall box: larger, more lines", order, true, {100, 200}, 33, {"HOLD", "THE", "LINE", "AT THE", "HEDGE"}},
      {"wrap off: one small line", order, false, {100, 60}, 7, {order}},
      {"an over-long word sets the size", "AMMUNITION LOW", true, {50, 100}, 10, {"AMMUNITION", "LOW"}},
      {"newlines still break with wrap off", "WAVE 3\nINCOMING", false, {100, 100}, 25, {"WAVE 3", "INCOMING"}},
  };
  for (const Case& c : cases) {
    // Bounds of 1 and 200 lie well outside the expected sizes, so the box alone decides the
    // result.
    const Text label = best_fit_label(c.text, 1, 200, c.wrap);
    const FittedText fitted = label.fit(metrics, c.box);
    const int size = fitted.size;
    EXPECT_EQ(size, c.expected_size) << c.what;
    // Breaking the text again at the fitted size must give the same lines as the fit itself, or
    // the text drawn could differ from the text measured.
    EXPECT_EQ(texts_of(label.lines(metrics, size, c.box.x)), c.expected_lines) << c.what;
    EXPECT_EQ(texts_of(fitted.lines), c.expected_lines) << c.what << ": the lines it was fitted with";
  }
}

// A label's lines are views into its own text, so a label copied from a fitted one (an element
// instantiated from another that is then removed), or one whose text moved to a new buffer and
// came back to what was fitted, must fit again rather than give views into storage gone.
TEST(TextFit, GivesLinesInTheLabelsOwnText) {
  const HalfWidthMetrics metrics;
  // Wide enough for a single line: even at size 28, the 28 characters take 392 of the 400.
  const glm::vec2 box{400, 50};
  // A short string can be stored inside the string object itself, where no separate buffer would
  // be freed or replaced.
  const std::string fitted_text = "WAVE 3 INCOMING AT THE HEDGE";  // longer than a short string
  auto within_own_text = [](const Text& label, const FittedText& fitted) {
    // Comparing pointers into unrelated storage with < has no specified result, but std::less
    // orders them consistently. That matters here, since a stale view points into another buffer.
    const std::less<const char*> before;
    for (const TextLine& line : fitted.lines) {
      // A line passes when it starts no earlier than the label's text and ends no later than the
      // text's end.
      if (before(line.text.data(), label.text.data()) ||
          before(label.text.data() + label.text.size(), line.text.data() + line.text.size())) {
        return false;
      }
    }
    // Without this, a fit that gave no lines would pass, as the loop would have nothing to reject.
    return !fitted.lines.empty();
  };

  auto original = std::make_unique<Text>();
  original->text = fitted_text;
  original->fit(metrics, box);
  // Copied after the fit, so anything the original remembers about its lines could come along,
  // pointing into the original's text.
  const Text copy(*original);
  // The original is gone before the copy is fitted, so views taken over from it would now point
  // into freed memory.
  original.reset();
  EXPECT_TRUE(within_own_text(copy, copy.fit(metrics, box))) << "a copy";

  Text label;
  label.text = fitted_text;
  label.fit(metrics, box);
  label.text = std::string(200, 'A');  // a new buffer; the fitted one is freed
  // The text now equals the fitted one but sits at another address. Comparing contents alone would
  // take the old lines as still valid.
  label.text = fitted_text;
  const FittedText& refitted = label.fit(metrics, box);
  EXPECT_TRUE(within_own_text(label, refitted)) << "text moved and back";
  EXPECT_EQ(texts_of(refitted.lines), std::vector<std::string>{fitted_text});
}

// Expected sizes aren't written out here. Instead each result is checked from both sides: its
// lines fit the box, and those of the next size up don't.
TEST(TextBestFit, ApproximateMetricsGiveTheLargestSizeThatFits) {
  const FontMetrics& metrics = approximate_font_metrics();
  const std::string texts[] = {"GOLD", "+100", "WAVE 12\nINCOMING", "TAP TO CONTINUE",
                               "Slide your finger left and right to move between the lanes"};
  const glm::vec2 boxes[] = {{160, 30}, {300, 120}, {45, 200}};
  for (const bool wrap : {false, true}) {
    for (const std::string& text : texts) {
      for (const glm::vec2 box : boxes) {
        // The check one size up holds only if the box stops the growth before the maximum of 300
        // does. A much larger box would need a larger maximum.
        const Text label = best_fit_label(text, 1, 300, wrap);
        const int size = label.fit(metrics, box).size;
        auto extent_at = [&](int at) {
          // Lines are broken anew at each size, since a larger size can wrap into more lines and
          // outgrow the height before the width.
          return lines_extent(metrics, label.lines(metrics, at, box.x), static_cast<float>(at));
        };
        const glm::vec2 at_size = extent_at(size);
        const glm::vec2 one_larger = extent_at(size + 1);
        EXPECT_TRUE(at_size.x <= box.x && at_size.y <= box.y) << text << " at " << size << " wrap " << wrap;
        EXPECT_TRUE(one_larger.x > box.x || one_larger.y > box.y) << text << " at " << size + 1 << " wrap " << wrap;
        if (!wrap) {
          // An exact comparison, so both ways of measuring unwrapped text must add up their widths
          // alike, down to the last bit.
          EXPECT_EQ(at_size, measure_text(metrics, text, static_cast<float>(size))) << text;
        }
      }
    }
  }
}

TEST(TextAlignment, NamesRoundTripAndUnknownNamesChangeNothing) {
  // Goes through the three rows of three columns by number, so the values must stay contiguous
  // from 0 to 8.
  for (int i = 0; i < 9; ++i) {
    const auto alignment = static_cast<TextAlignment>(i);
    // Starts from a different value than the one expected, so a call that returns true without
    // writing its result is caught.
    TextAlignment read = alignment == TextAlignment::UpperLeft ? TextAlignment::LowerRight : TextAlignment::UpperLeft;
    EXPECT_TRUE(alignment_from_name(alignment_name(alignment), read)) << alignment_name(alignment);
    EXPECT_EQ(read, alignment);
  }
  TextAlignment kept = TextAlignment::LowerCenter;
  // Names are matched with their case, so this one is unknown. The output must then keep its
  // value, which lets a caller set a default beforehand.
  EXPECT_FALSE(alignment_from_name("middlecenter", kept));
  EXPECT_EQ(kept, TextAlignment::LowerCenter);
  EXPECT_STREQ(alignment_name(TextAlignment::UpperRight), "UpperRight");
  // Fractions run from the bottom-left corner, as anchors do: right and upper are 1, left and
  // lower are 0.
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::UpperRight), 1.0f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::UpperRight), 1.0f);
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::LowerLeft), 0.0f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::LowerLeft), 0.0f);
  EXPECT_FLOAT_EQ(horizontal_fraction(TextAlignment::MiddleCenter), 0.5f);
  EXPECT_FLOAT_EQ(vertical_fraction(TextAlignment::MiddleCenter), 0.5f);
}

}  // namespace
}  // namespace engine
