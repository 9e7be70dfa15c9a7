#pragma once
// What the screenshot tests share: an offscreen window of a fixed small size, and reading
// the drawn frame back by screen position with colour checks that allow a little rounding.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/color.h"
#include "platform/desktop/gl_window.h"

namespace test_frame {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
  int r, g, b;
};

// A colour channel as the frame stores it.
inline int channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// A kWidth x kHeight window without vsync that needs no display; null with the reason.
inline std::unique_ptr<platform::GlWindow> open_window(platform::WindowError& error) {
  platform::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.vsync = false;
  options.needs_display = false;
  return platform::GlWindow::open(options, error);
}

// The pixel at screen position (pixels from the bottom-left) of a frame read top row first.
inline Rgb pixel(const std::vector<std::uint8_t>& frame, glm::vec2 screen) {
  const int x = static_cast<int>(screen.x);
  const int y = kHeight - 1 - static_cast<int>(screen.y);
  const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
  return {frame[at], frame[at + 1], frame[at + 2]};
}

inline void expect_colour(Rgb actual, engine::Color expected, const std::string& where, int tolerance = 3) {
  EXPECT_NEAR(actual.r, channel(expected.r), tolerance) << where;
  EXPECT_NEAR(actual.g, channel(expected.g), tolerance) << where;
  EXPECT_NEAR(actual.b, channel(expected.b), tolerance) << where;
}

}  // namespace test_frame
