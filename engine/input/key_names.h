#pragma once
// The names of the keys the game knows, as the window reports them and scripts name them.
// "FocusLost" is the window losing the keyboard's focus (the game pauses on it).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kKeyNames[] = {"Escape", "Left", "Right", "A", "D", "F3", "F11", "FocusLost"};

inline bool is_key_name(std::string_view name) {
  return std::find(std::begin(kKeyNames), std::end(kKeyNames), name) != std::end(kKeyNames);
}

// "Escape, Left, ...", for messages and help.
inline std::string key_names_text() {
  std::string text;
  for (const std::string_view name : kKeyNames) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

}  // namespace engine
