#include "engine/services/analytics_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::AnalyticsValues;
using engine::format_analytics_line;

TEST(AnalyticsLine, HoldsTimeEventAndValuesInOneLine) {
  struct Case {
    double time;
    const char* event;
    AnalyticsValues values;
    const char* line;
  };
  const Case cases[] = {
      {12.3456,
       "CheckpointClear",
       {{"STAGE", std::int64_t{1}}, {"STEP", std::string("A")}},
       R"({"time":12.346,"event":"CheckpointClear","values":{"STAGE":1,"STEP":"A"}})"},
      {0.0,
       "CheckpointClear",
       {{"STEP", std::monostate{}}, {"STAGE", std::int64_t{-4}}},
       R"({"time":0.000,"event":"CheckpointClear","values":{"STAGE":-4,"STEP":null}})"},
      {3.0,
       "Button Pressed",
       {{"Button", std::string("SAY \"HI\"\n\\")}},
       R"({"time":3.000,"event":"Button Pressed","values":{"Button":"SAY \"HI\"\n\\"}})"},
      {1.5, "Empty", {}, R"({"time":1.500,"event":"Empty","values":{}})"},
  };
  for (const Case& c : cases) {
    const std::string line = format_analytics_line(c.time, c.event, c.values);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  }
}

TEST(AnalyticsLine, StaysValidJsonWithBytesThatAreNotUtf8) {
  const std::string line = format_analytics_line(1.0, "bad\xff", {{"k\xfe", std::string("v\xc3")}});
  EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

}  // namespace
