#pragma once
// The stored settings as values: key to 32-bit integer, sorted by key.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using SettingsValues = std::map<std::string, std::int32_t, std::less<>>;

// The value under key, 0 when the key was never written.
inline std::int32_t settings_value(const SettingsValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

}  // namespace engine
