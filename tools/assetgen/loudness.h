#pragma once
// How loud a clip is, as the sound balance measures it: the RMS of its loudest tenth of a
// second (windows a quarter of their length apart), in dB of full scale. Short and long sounds
// compare fairly, since a shot and a held note are both heard by their loudest moment.
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace assetgen {

// The loudest a sample may be after levelling, so that 16-bit rounding never clips.
inline constexpr float kPeakCeilingDb = -0.3f;

inline float decibels(double level) { return static_cast<float>(20.0 * std::log10(std::max(level, 1e-9))); }

inline float loudness_db(const float* samples, std::size_t count, int sample_rate) {
  const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(sample_rate) / 10);
  double loudest = 0.0;
  for (std::size_t start = 0; start == 0 || start + window <= count; start += window / 4) {
    double energy = 0.0;
    const std::size_t end = std::min(count, start + window);
    for (std::size_t i = start; i < end; ++i) energy += static_cast<double>(samples[i]) * samples[i];
    loudest = std::max(loudest, energy / static_cast<double>(window));
  }
  return decibels(std::sqrt(loudest));
}

inline float peak_db(const float* samples, std::size_t count) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
  return decibels(peak);
}

}  // namespace assetgen
