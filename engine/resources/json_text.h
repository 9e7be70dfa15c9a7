#pragma once
// Parses JSON text for the resource readers without letting an exception out.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Objects and arrays nest at most this deep in any JSON the game reads. The limit is checked
// while parsing, so no deeper value is ever built, copied or printed (each of those recurses).
// An object tree of the deepest kind the object files allow needs about 130 levels.
inline constexpr int kMaxJsonDepth = 200;

// False with the parser's message ("parse error at line 3, column 7: ...") on bad text, or
// "nests deeper than 200 levels".
bool parse_json(std::string_view text, nlohmann::json& out, std::string& error);
// A short description of a value's type for messages: "a string", "an array", ...
std::string json_type_phrase(const nlohmann::json& value);

}  // namespace engine
