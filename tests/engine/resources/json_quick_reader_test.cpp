#include "engine/resources/json_quick_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/json_text.h"
#include "tests/engine/resources/same_json_value.h"

namespace {

using nlohmann::json;

std::string nested_arrays(int depth) {
  const auto count = static_cast<std::size_t>(depth);
  return std::string(count, '[') + std::string(count, ']');
}

// Texts of the kinds the data files hold: the quick reader takes each and builds exactly the
// library's value, every number of the library's type.
TEST(JsonQuickReader, BuildsTheLibrarysValueForPlainData) {
  const char* const texts[] = {
      R"({"name": "Gate", "active": true, "position": [0, -1.5, 12.25], "tag": null, "children": []})",
      " \t\r\n{ \"a\" : { \"b\" : [ { } , [ ] , false ] } } \n",
      "[0, -0, 7, -7, 123456789012345678, -123456789012345678]",
      // Past 18 digits: 2^64 - 1 still fits the unsigned type, one more does not and turns double.
      "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[0.1, -0.5, 3.14159, 0.000001, 100.25, -0.0, 0.0, 1.7976931348623157]",
      // Past the exact decimals: more digits than 53 bits, scales past 10^22, exponents.
      "[9007199254740993.5, 0.12345678901234567890123, 1e5, 1E-3, 2.5e+2, -4e-310, 1.5e308]",
      R"(["", "plain text", "quote \" backslash \\ slash \/", "\b\f\n\r\t"])",
      R"({"key": 1, "key": [2], "other": 3})",
      "\"a lone string\"",
      "-42",
      "true",
      "{\"\": 0}",
  };
  for (const char* text : texts) {
    json quick;
    ASSERT_TRUE(engine::read_json_quickly(text, quick)) << text;
    EXPECT_TRUE(resources_test::same_json_value(quick, json::parse(text))) << text << "\n  read as " << quick.dump();
  }
}

// Texts the quick reader leaves, good and bad: parse_json then answers as the library does,
// with its value or its message.
TEST(JsonQuickReader, LeavesTheRestToTheLibrary) {
  const std::string texts[] = {
      "",
      "   ",
      "[1,]",
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "{a: 1}",
      "[01]",
      "[1.]",
      "[.5]",
      "[+1]",
      "[1e]",
      "[-]",
      "[1x]",
      "tru",
      "nul",
      "[true false]",
      "{} []",
      "\"unterminated",
      "\"a control \x01 byte\"",
      "\"\\q\"",
      "[1e400]",
      "[-1e400]",
      std::string("[1, \0]", 6),
      "\"\\u0041\\u00e9\"",
      "\"caf\xc3\xa9\"",
      "\xef\xbb\xbf{}",
      "[1.0000000000000000000000000000000000000000000000000000000000000000001]",
  };
  for (const std::string& text : texts) {
    json quick;
    EXPECT_FALSE(engine::read_json_quickly(text, quick)) << text;
    json parsed;
    std::string error;
    const bool read = engine::parse_json(text, parsed, error);
    try {
      const json expected = json::parse(text);
      ASSERT_TRUE(read) << text << ": " << error;
      EXPECT_TRUE(resources_test::same_json_value(parsed, expected)) << text;
    } catch (const json::exception& problem) {
      EXPECT_FALSE(read) << text;
      EXPECT_NE(std::string(problem.what()).find(error), std::string::npos) << text << ": " << error;
    }
  }
}

TEST(JsonQuickReader, TakesNestingUpToTheLimitAndLeavesDeeperToTheDepthCheck) {
  json quick;
  ASSERT_TRUE(engine::read_json_quickly(nested_arrays(engine::kMaxJsonDepth), quick));
  int depth = 0;
  for (const json* at = &quick; at->is_array(); at = &(*at)[0]) {
    ++depth;
    if (at->empty()) break;
  }
  EXPECT_EQ(depth, engine::kMaxJsonDepth);

  const std::string deeper = nested_arrays(engine::kMaxJsonDepth + 1);
  EXPECT_FALSE(engine::read_json_quickly(deeper, quick));
  json parsed;
  std::string error;
  EXPECT_FALSE(engine::parse_json(deeper, parsed, error));
  EXPECT_EQ(error, "nests deeper than 200 levels of objects and arrays");
}

// Every data file of the game takes the quick path, and comes out as the library reads it.
TEST(JsonQuickReader, ReadsEveryDataFileAsTheLibraryDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HEDGEROW_SOURCE_RESOURCES)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    json quick;
    ASSERT_TRUE(engine::read_json_quickly(text, quick)) << entry.path();
    EXPECT_TRUE(resources_test::same_json_value(quick, json::parse(text))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 100);
}

}  // namespace
