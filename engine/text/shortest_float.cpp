/*
 * Tries ever longer decimal forms until one reads back as the same float.
 */
#include "engine/text/shortest_float.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string shortest_float_text(float value) {
  char text[64];
  // Plain decimals where they stay short ("640", "108.00001"), significant digits elsewhere.
  const float size = std::fabs(value);
  if (size == 0.0f || (size >= 1.0e-4f && size < 1.0e9f)) {
    for (int decimals = 0; decimals <= 13; ++decimals) {
      std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
      if (std::strtof(text, nullptr) == value) return text;
    }
  }
  // Nine significant digits identify any finite float, so the loop finds a match; NaN equals
  // nothing and leaves with the last text written.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace engine
