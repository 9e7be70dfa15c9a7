#include "engine/settings/settings_file.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/resources/json_text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

constexpr std::size_t kLongestShownValue = 40;

// A key or value as it stands in the file, cut short so a message stays one readable line.
std::string shown(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kLongestShownValue) text = text.substr(0, kLongestShownValue) + "...";
  return text;
}

std::optional<std::int32_t> as_int32(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kHighest)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < kLowest || number > kHighest) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

}  // namespace

std::optional<SettingsValues> parse_settings(std::string_view text, std::string& error) {
  Json document;
  std::string problem;
  if (!parse_json(text, document, problem)) {
    error = "not valid JSON (" + problem + ")";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = "not a JSON object of key to integer";
    return std::nullopt;
  }
  SettingsValues values;
  for (const auto& [key, value] : document.items()) {
    const std::optional<std::int32_t> number = as_int32(value);
    if (!number) {
      const bool integer = value.is_number_integer();
      error = "field " + shown(Json(key)) + ": " + shown(value) +
              (integer ? " is outside the 32-bit integer range" : " is not an integer");
      return std::nullopt;
    }
    values.emplace(key, *number);
  }
  return values;
}

std::string format_settings(const SettingsValues& values, SettingsLayout layout) {
  Json document = Json::object();
  for (const auto& [key, value] : values) document[key] = value;
  const int indent = layout == SettingsLayout::Pretty ? 2 : -1;
  return document.dump(indent, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace engine
