#pragma once
// Text from a file or the command line made safe to print in a message: it may hold escape
// sequences, NUL or bytes that are not UTF-8, which a terminal would act on or garble.
#include <string>
#include <string_view>

namespace engine {

// Printable characters (ASCII and well-formed UTF-8) stay as they are; control characters
// (C0, DEL and C1) and malformed bytes become \xNN, one per byte.
std::string escaped_text(std::string_view text);
// The same for a message of several lines: each line escaped, the line breaks kept.
std::string escaped_lines(std::string_view text);

// A control character: C0 (below U+0020), DEL or C1 (U+0080 to U+009F).
bool is_control_character(char32_t character);

}  // namespace engine
