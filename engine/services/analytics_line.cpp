#include "engine/services/analytics_line.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

Json as_json(const AnalyticsValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

std::string as_text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string format_analytics_line(double game_time, std::string_view event, const AnalyticsValues& values) {
  Json dictionary = Json::object();
  for (const auto& [key, value] : values) dictionary[key] = as_json(value);
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", game_time);
  return std::string("{\"time\":") + time + ",\"event\":" + as_text(Json(std::string(event))) +
         ",\"values\":" + as_text(dictionary) + "}";
}

}  // namespace engine
