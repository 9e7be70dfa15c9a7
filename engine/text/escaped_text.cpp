/*
 * Walks the text one character at a time, copying printable ones and writing the bytes of the rest
 * as hex codes; the line version splits at newlines first, since a newline is itself a control
 * character.
 */
#include "engine/text/escaped_text.h"

#include <cstdio>

#include "engine/text/utf8.h"

namespace engine {

bool is_control_character(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

std::string escaped_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first >= 0x20 && first < 0x7F) {  // printable ASCII, most text: no need to decode it
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    // Decoding shortens text, so the difference in size gives the bytes taken: U+0085 takes two
    // and becomes \xc2\x85.
    const std::string_view before = text;
    const std::optional<char32_t> character = take_utf8_character(text);
    const std::string_view bytes = before.substr(0, before.size() - text.size());
    if (character && !is_control_character(*character)) {
      out.append(bytes);
      continue;
    }
    for (const char byte : bytes) {
      // Backslash, x, two hex digits and the terminating NUL.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(byte));
      out += code;
    }
  }
  return out;
}

std::string escaped_lines(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    out += escaped_text(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

}  // namespace engine
