#include "engine/settings/settings_file.h"

#include <gtest/gtest.h>

namespace {

using engine::format_settings;
using engine::parse_settings;
using engine::SettingsValues;

TEST(SettingsFile, WritesSortedPrettyJsonThatReadsBack) {
  const SettingsValues values{{"FortressRecord", 12}, {"ArcadeCoins", 3}, {"ArcadeStageComplete2", 1}};
  const std::string text = format_settings(values);
  EXPECT_EQ(text, "{\n  \"ArcadeCoins\": 3,\n  \"ArcadeStageComplete2\": 1,\n  \"FortressRecord\": 12\n}\n");
  std::string error;
  const std::optional<SettingsValues> read = parse_settings(text, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, values);
  EXPECT_EQ(format_settings({}), "{}\n");
}

TEST(SettingsFile, ReadsTheWholeIntegerRangeAndAnyLayout) {
  std::string error;
  const std::optional<SettingsValues> read =
      parse_settings(" {\"low\":-2147483648,\n\"high\" : 2147483647, \"zero\": -0, \"\": 7}\t\n", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, (SettingsValues{{"low", INT32_MIN}, {"high", INT32_MAX}, {"zero", 0}, {"", 7}}));
}

struct BadSettings {
  const char* text;
  const char* error_part;  // what the message must say
};

void PrintTo(const BadSettings& bad, std::ostream* out) { *out << '\'' << bad.text << '\''; }

class SettingsFileRefuses : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsFileRefuses, WithAMessageThatNamesTheField) {
  std::string error;
  EXPECT_FALSE(parse_settings(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().error_part), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, SettingsFileRefuses,
    ::testing::Values(BadSettings{"", "not valid JSON"},
                      BadSettings{"{\"a\": 1", "not valid JSON (parse error at line 1, column 8"},
                      BadSettings{"{\"a\": 1} {}", "not valid JSON"}, BadSettings{"\xff\xfe{}", "not valid JSON"},
                      BadSettings{"{\"a\": 01}", "not valid JSON"}, BadSettings{"[1, 2]", "not a JSON object"},
                      BadSettings{"7", "not a JSON object"}, BadSettings{"null", "not a JSON object"},
                      BadSettings{"{\"Coins\": 1.5}", "field \"Coins\": 1.5 is not an integer"},
                      BadSettings{"{\"Coins\": 1e3}", "field \"Coins\""},
                      BadSettings{"{\"Coins\": \"3\"}", "field \"Coins\": \"3\" is not an integer"},
                      BadSettings{"{\"Coins\": true}", "is not an integer"},
                      BadSettings{"{\"Coins\": null}", "is not an integer"},
                      BadSettings{"{\"ok\": 1, \"Coins\": {\"x\": 1}}", "field \"Coins\""},
                      BadSettings{"{\"Coins\": 2147483648}", "field \"Coins\": 2147483648 is outside the 32-bit"},
                      BadSettings{"{\"Coins\": -2147483649}", "is outside the 32-bit integer range"},
                      BadSettings{"{\"Coins\": 18446744073709551616}", "field \"Coins\""}));

TEST(SettingsFile, RefusesDeepNestingWhileReadingIt) {
  const std::string text = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  std::string error;
  EXPECT_FALSE(parse_settings(text, error));
  EXPECT_NE(error.find("nests deeper than"), std::string::npos) << error;
}

TEST(SettingsFile, KeepsAMessageAboutAHugeValueShort) {
  const std::string text = "{\"Coins\": \"" + std::string(10000, 'x') + "\"}";
  std::string error;
  EXPECT_FALSE(parse_settings(text, error));
  EXPECT_LT(error.size(), 200u) << error;
}

}  // namespace
