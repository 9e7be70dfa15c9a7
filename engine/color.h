#pragma once
// An RGBA colour; channels above 1 are allowed (hit flashes use 5, 5, 5).

namespace engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
