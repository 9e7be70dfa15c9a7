#pragma once
// The analytics service: a named custom event with a dictionary of values, each an integer,
// a text, or not set (an unset value is still reported, as null).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<std::monostate, std::int64_t, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void record(std::string_view event, const AnalyticsValues& values) = 0;
};

}  // namespace engine
