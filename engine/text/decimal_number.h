#pragma once
// Numbers as a person writes them in an input script or on the command line: decimal digits
// with an optional sign, fraction and exponent ("6.5", "-2", ".5", "1e3"). Hex ("0x1p-1"),
// "nan", "inf", spaces and values too large for a double are refused.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A finite number that is the whole text, or none.
std::optional<double> parse_decimal(std::string_view text);

// A whole number (digits with an optional sign) that is the whole text and lies in
// [lowest, highest], or none.
std::optional<std::int64_t> parse_whole_number(std::string_view text, std::int64_t lowest, std::int64_t highest);

}  // namespace engine
