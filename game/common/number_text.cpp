#include "game/common/number_text.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string float_text(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

std::string rounded_text(float value) {
  // The default rounding mode rounds halves to even.
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace game
