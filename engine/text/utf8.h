#pragma once
// Reading UTF-8 one character at a time, strictly: overlong forms, surrogates, code points
// past U+10FFFF and cut-off sequences are malformed.
#include <optional>
#include <string_view>

namespace engine {

// Takes one character off the front of a non-empty text. A malformed sequence gives none and
// takes only its first byte, so reading goes on at the next one.
std::optional<char32_t> take_utf8_character(std::string_view& text);

}  // namespace engine
