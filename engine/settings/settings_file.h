#pragma once
// The text of settings.json: a JSON object from key to integer, pretty-printed with sorted
// keys so a player can read it.
//   {
//     "ArcadeCoins": 3,
//     "FortressRecord": 12
//   }
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/settings_values.h"

namespace engine {

// The values in text, or none with error saying what is wrong (and under which key): not
// JSON, not an object, a value that is not an integer or is outside the 32-bit range.
std::optional<SettingsValues> parse_settings(std::string_view text, std::string& error);

// Ends with a newline. Bytes of a key that are not UTF-8 are written as U+FFFD. On one line,
// the object is written without blanks (a run recording keeps it on its settings line).
enum class SettingsLayout { Pretty, OneLine };
std::string format_settings(const SettingsValues& values, SettingsLayout layout = SettingsLayout::Pretty);

}  // namespace engine
