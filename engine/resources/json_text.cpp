#include "engine/resources/json_text.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/resources/json_quick_reader.h"

namespace engine {

namespace {

// Whether any object or array in text opens deeper than the limit, counting brackets outside
// strings. Cheap beside parsing; a text it passes cannot build a value that is too deep.
bool may_nest_too_deep(std::string_view text) {
  // Only quotes, backslashes and brackets matter; every other byte is passed over at one look.
  static const std::array<bool, 256> marks = [] {
    std::array<bool, 256> marked{};
    for (const char c : std::string_view("\"\\{}[]")) marked[static_cast<unsigned char>(c)] = true;
    return marked;
  }();
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!marks[static_cast<unsigned char>(c)]) continue;
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

}  // namespace

bool parse_json(std::string_view text, nlohmann::json& out, std::string& error) {
  // Plain data files take the quick reader; the library reads whatever it leaves, so it still
  // decides what is good JSON and words every error.
  nlohmann::json quick;
  if (read_json_quickly(text, quick)) {
    out = std::move(quick);
    return true;
  }
  const bool may_be_too_deep = may_nest_too_deep(text);
  using Event = nlohmann::json::parse_event_t;
  // The parser itself does not recurse; values opened deeper than the limit are dropped as
  // they are read, and the whole text is then refused. The check on every value costs a
  // call per value, so only texts whose brackets go that deep are parsed with it.
  bool too_deep = false;
  const nlohmann::json::parser_callback_t within_depth = [&too_deep](int depth, Event event, nlohmann::json&) {
    const bool opens = event == Event::object_start || event == Event::array_start;
    if (!opens || depth < kMaxJsonDepth) return true;
    too_deep = true;
    return false;
  };
  try {
    nlohmann::json parsed = may_be_too_deep ? nlohmann::json::parse(text.begin(), text.end(), within_depth)
                                            : nlohmann::json::parse(text.begin(), text.end());
    if (too_deep) {
      error = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels of objects and arrays";
      return false;
    }
    out = std::move(parsed);
    return true;
  } catch (const nlohmann::json::exception& problem) {
    // The library's messages start with "[json.exception.parse_error.101] "; keep the rest.
    std::string message = problem.what();
    const std::size_t tag_end = message.find("] ");
    error = tag_end == std::string::npos ? message : message.substr(tag_end + 2);
    return false;
  }
}

std::string json_type_phrase(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "true or false";
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::number_float:
      return "a number with a fraction";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "a whole number";
    default:
      return "a value of no JSON type";
  }
}

}  // namespace engine
