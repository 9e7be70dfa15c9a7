// Text helpers: decimal numbers as people write them, strict UTF-8, and text made safe to print.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/decimal_number.h"
#include "engine/text/escaped_text.h"
#include "engine/text/utf8.h"

namespace {

TEST(DecimalNumber, ReadsOnlyFiniteDecimals) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"6.5", 6.5},
      {"-2", -2.0},
      {"+3", 3.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1e3},
      {"2.5E-1", 0.25},
      {"0", 0.0},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"0x10", std::nullopt},
      {"0x1p-1", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1e400", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1,5", std::nullopt},
      {"--1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1f", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::parse_decimal(c.text), c.value) << "'" << c.text << "'";
  EXPECT_FALSE(engine::parse_decimal(std::string(65, '1'))) << "longer than any number a person writes";
}

TEST(DecimalNumber, ReadsWholeNumbersInTheirRange) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"5", 5},
      {"+5", 5},
      {"-5", -5},
      {"6", std::nullopt},
      {"-6", std::nullopt},
      {"1.0", std::nullopt},
      {"1e1", std::nullopt},
      {"0x1", std::nullopt},
      {"+-1", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::parse_whole_number(c.text, -5, 5), c.value) << "'" << c.text << "'";
}

TEST(Utf8, ReadsWellFormedCharactersAndRefusesEveryMalformedKind) {
  struct Case {
    std::string text;
    std::optional<char32_t> character;
    std::size_t taken;
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {"\xc3\xa9", U'\u00e9', 2},
      {"\xe2\x82\xac", U'\u20ac', 3},
      {"\xf0\x9f\x98\x80", U'\U0001f600', 4},
      {"\xc2\x85", U'\u0085', 2},             // C1 control: well-formed, refused elsewhere
      {"\x80", std::nullopt, 1},              // a continuation byte alone
      {"\xc3", std::nullopt, 1},              // cut off
      {"\xc3(", std::nullopt, 1},             // broken continuation
      {"\xc0\xaf", std::nullopt, 1},          // overlong '/'
      {"\xe0\x80\xaf", std::nullopt, 1},      // overlong '/'
      {"\xed\xa0\x80", std::nullopt, 1},      // surrogate
      {"\xf4\x90\x80\x80", std::nullopt, 1},  // past U+10FFFF
      {"\xff", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    std::string_view text = c.text;
    EXPECT_EQ(engine::take_utf8_character(text), c.character) << testing::PrintToString(c.text);
    EXPECT_EQ(c.text.size() - text.size(), c.taken) << testing::PrintToString(c.text);
  }
}

TEST(EscapedText, KeepsPrintableTextAndEscapesControlsAndMalformedBytes) {
  EXPECT_EQ(engine::escaped_text("Base (1) \xc3\xa9t\xc3\xa9"), "Base (1) \xc3\xa9t\xc3\xa9");
  EXPECT_EQ(engine::escaped_text("\x1b[2J"), "\\x1b[2J");
  EXPECT_EQ(engine::escaped_text(std::string("a\0b", 3)), "a\\x00b");
  EXPECT_EQ(engine::escaped_text("tab\there\n"), "tab\\x09here\\x0a");
  EXPECT_EQ(engine::escaped_text("\x7f\xc2\x9b"), "\\x7f\\xc2\\x9b");  // DEL and the C1 escape
  EXPECT_EQ(engine::escaped_text("\xff\xc3"), "\\xff\\xc3");
  EXPECT_EQ(engine::escaped_lines("a.json: \x1b\nb.json: ok\n"), "a.json: \\x1b\nb.json: ok\n");
}

}  // namespace
