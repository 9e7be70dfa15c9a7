#pragma once
// A mono sound being synthesized: float samples at the clips' rate, nominally -1 to 1.
#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

struct Sound {
  std::vector<float> samples;

  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
  // Time in seconds of sample `index`.
  static float time_of(std::size_t index) { return static_cast<float>(index) / static_cast<float>(kSampleRate); }
};

Sound silence(float seconds);
// Adds `source` times `gain` into `target` from `at_seconds` on, lengthening `target` if needed.
void mix_into(Sound& target, const Sound& source, float at_seconds, float gain = 1.0f);
// Scales the sound so its loudest sample is `peak`; a silent sound stays silent.
void normalize(Sound& sound, float peak);
// The loudness and the peak of the sound in dB of full scale (see loudness.h).
float loudness_db(const Sound& sound);
float peak_db(const Sound& sound);
// Scales the sound to `target_db` of loudness, or less if its peak would pass kPeakCeilingDb.
void set_loudness(Sound& sound, float target_db);
// 16-bit samples, clamped.
std::vector<std::int16_t> to_pcm16(const Sound& sound);

}  // namespace assetgen
