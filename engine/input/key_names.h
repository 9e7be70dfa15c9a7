#pragma once
// The names of the keys the game knows, as the window reports them and scripts name them.
// "FocusLost" is the window losing the keyboard's focus (the game pauses on it).
#include <algorithm>
#include <iterator>
#include <string_view>

namespace engine {

inline constexpr std::string_view kKeyNames[] = {"Escape", "Left", "Right", "A", "D", "F3", "F11", "FocusLost"};

inline bool is_key_name(std::string_view name) {
  return std::find(std::begin(kKeyNames), std::end(kKeyNames), name) != std::end(kKeyNames);
}

}  // namespace engine
