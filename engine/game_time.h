#pragma once
// Frame time and the time scale. Game time is scaled; unscaled time runs on regardless.
#include <cstdint>

namespace engine {

struct GameTime {
  double time = 0.0;           // seconds of scaled game time since the world began
  double unscaled_time = 0.0;  // seconds of real (simulated) time
  float delta = 0.0f;          // this frame's duration times the time scale
  float unscaled_delta = 0.0f;
  float scale = 1.0f;
  std::uint64_t frame = 0;  // frames completed before this one
};

}  // namespace engine
