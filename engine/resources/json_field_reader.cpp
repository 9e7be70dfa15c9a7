/*
 * Matches JSON settings to a component's fields by name, converting each to the field's type.
 * Every field overload asks take for its setting and leaves the value alone when there is none.
 * The first problem goes into error_, after which take returns nothing, so the remaining fields
 * keep their values. finish comes last, since it reports as unknown whatever was not taken by
 * then.
 */
#include "engine/resources/json_field_reader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/resources/json_text.h"
#include "engine/resources/resource_store.h"

namespace engine {
namespace {

// Leaves out untouched on failure. The range is checked as a double because converting one beyond
// float's range is undefined: 1e39 is refused here.
bool float_value(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return false;
  out = static_cast<float>(number);
  return true;
}

std::string expected(const char* what, const nlohmann::json& found) {
  return std::string("expected ") + what + ", found " + json_type_phrase(found);
}

}  // namespace

// Only the views in read_elsewhere are copied, so the characters behind them must outlive the
// reader.
JsonFieldReader::JsonFieldReader(const nlohmann::json& settings, ResourceStore& store,
                                 std::initializer_list<std::string_view> read_elsewhere)
    : settings_(settings), store_(store), read_elsewhere_(read_elsewhere) {
  taken_.reserve(settings_.size());  // one allocation for however many fields are set
}

const nlohmann::json* JsonFieldReader::take(std::string_view name) {
  if (!error_.empty() || is_read_elsewhere(name)) return nullptr;
  const auto found = settings_.find(name);
  if (found == settings_.end()) return nullptr;
  // Settings are remembered by address, which holds only while the JSON object stays unchanged
  // until finish.
  taken_.push_back(&*found);
  return &*found;
}

bool JsonFieldReader::is_read_elsewhere(std::string_view key) const {
  return std::find(read_elsewhere_.begin(), read_elsewhere_.end(), key) != read_elsewhere_.end();
}

void JsonFieldReader::fail(std::string_view name, const std::string& problem) {
  if (error_.empty()) error_ = "field \"" + std::string(name) + "\": " + problem;
}

void JsonFieldReader::field(std::string_view name, bool& value) {
  const nlohmann::json* setting = take(name);
  if (!setting) return;
  if (setting->is_boolean()) {
    value = setting->get<bool>();
  } else {
    fail(name, expected("true or false", *setting));
  }
}

void JsonFieldReader::field(std::string_view name, int& value) {
  const nlohmann::json* setting = take(name);
  if (!setting) return;
  // Unsigned must be tested first, as is_number_integer is true for unsigned values too. Read as
  // signed, 18446744073709551615 would become -1 and pass the range check. A number written 3.0 is
  // a double and fails both tests.
  if (setting->is_number_unsigned()) {
    const auto number = setting->get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) {
      value = static_cast<int>(number);
      return;
    }
  } else if (setting->is_number_integer()) {
    const auto number = setting->get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) {
      value = static_cast<int>(number);
      return;
    }
  } else {
    fail(name, expected("a whole number", *setting));
    return;
  }
  fail(name, "the number is out of range");
}

void JsonFieldReader::field(std::string_view name, float& value) {
  const nlohmann::json* setting = take(name);
  if (!setting) return;
  // Checked apart from float_value, which returns false for a wrong type and for a number out of
  // range alike.
  if (!setting->is_number()) {
    fail(name, expected("a number", *setting));
  } else if (!float_value(*setting, value)) {
    fail(name, "the number is out of range");
  }
}

void JsonFieldReader::field(std::string_view name, std::string& value) {
  const nlohmann::json* setting = take(name);
  if (!setting) return;
  if (setting->is_string()) {
    value = setting->get<std::string>();
  } else {
    fail(name, expected("a string", *setting));
  }
}

bool JsonFieldReader::read_numbers(std::string_view name, const nlohmann::json& value, std::size_t count_min,
                                   std::size_t count_max, float* out, const char* shape) {
  if (!value.is_array() || value.size() < count_min || value.size() > count_max) {
    // For arrays the length is added, so three numbers given for a vec2 end the message with " of
    // 3".
    fail(name, expected(shape, value) + (value.is_array() ? " of " + std::to_string(value.size()) : ""));
    return false;
  }
  // A bad element leaves the earlier ones written to out. Callers therefore pass a local array and
  // assign the field only on success.
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!float_value(value[i], out[i])) {
      fail(name, "element " + std::to_string(i) + ": expected a number in range, found " + json_type_phrase(value[i]));
      return false;
    }
  }
  return true;
}

void JsonFieldReader::field(std::string_view name, glm::vec2& value) {
  const nlohmann::json* setting = take(name);
  float numbers[2];
  if (setting && read_numbers(name, *setting, 2, 2, numbers, "[x, y]")) value = {numbers[0], numbers[1]};
}

void JsonFieldReader::field(std::string_view name, glm::vec3& value) {
  const nlohmann::json* setting = take(name);
  float numbers[3];
  if (setting && read_numbers(name, *setting, 3, 3, numbers, "[x, y, z]")) {
    value = {numbers[0], numbers[1], numbers[2]};
  }
}

void JsonFieldReader::field(std::string_view name, Color& value) {
  const nlohmann::json* setting = take(name);
  // Alpha starts at 1 because a three-element array never writes the fourth slot: [0.5, 0, 0]
  // gives (0.5, 0, 0, 1).
  float numbers[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (setting && read_numbers(name, *setting, 3, 4, numbers, "[r, g, b, a]")) {
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
}

void JsonFieldReader::field(std::string_view name, TemplateRef& value) {
  const nlohmann::json* setting = take(name);
  if (!setting) return;
  if (!setting->is_string()) {
    fail(name, expected("a template's resource path", *setting));
    return;
  }
  const std::string path = setting->get<std::string>();
  // An empty path is a real setting: it clears a template the component had by default, whereas a
  // missing setting keeps it.
  if (path.empty()) {
    value = TemplateRef{};
    return;
  }
  std::string problem;
  const ResourceStore::LoadedTemplate* loaded = store_.template_for_data_file(path, problem);
  if (!loaded) {
    fail(name, problem);
    return;
  }
  // Assigned only once the template is loaded, so a failure keeps the old reference.
  value = TemplateRef{path, loaded->object};
}

std::string JsonFieldReader::finish() const {
  if (!error_.empty()) return error_;
  // items() refers to the same elements take recorded, so comparing addresses is enough. Keys come
  // in sorted order, so of several unknown ones the alphabetically first is reported.
  for (const auto& [key, setting] : settings_.items()) {
    const bool taken = std::find(taken_.begin(), taken_.end(), &setting) != taken_.end();
    if (!taken && !is_read_elsewhere(key)) return "unknown field \"" + key + "\"";
  }
  return {};
}

}  // namespace engine
