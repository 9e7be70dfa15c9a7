#pragma once
// Parses JSON text for the resource readers without letting an exception out.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// False with the parser's message ("parse error at line 3, column 7: ...") on bad text.
bool parse_json(std::string_view text, nlohmann::json& out, std::string& error);
// A short description of a value's type for messages: "a string", "an array", ...
std::string json_type_phrase(const nlohmann::json& value);

}  // namespace engine
