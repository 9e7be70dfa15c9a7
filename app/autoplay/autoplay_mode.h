#pragma once
// The mode the autoplay bot plays from the main screen.
#include <optional>
#include <string_view>

namespace app::autoplay {

enum class Mode { Arcade, Fortress };

inline std::optional<Mode> mode_named(std::string_view name) {
  if (name == "arcade") return Mode::Arcade;
  if (name == "fortress") return Mode::Fortress;
  return std::nullopt;
}

}  // namespace app::autoplay
