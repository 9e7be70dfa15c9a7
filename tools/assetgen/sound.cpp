/*
 * Works on whole sample buffers: parts are mixed into a target, levelled by peak or by loudness,
 * and converted to integers. Samples may exceed full scale while mixing, since clipping happens
 * only in the conversion.
 */
#include "tools/assetgen/sound.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/loudness.h"

namespace assetgen {

Sound silence(float seconds) {
  return {std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f)};
}

void mix_into(Sound& target, const Sound& source, float at_seconds, float gain) {
  // A negative time starts at 0, and fractions of a sample are dropped: 0.05 s is 1102.5 samples,
  // so it starts at 1102.
  const auto start = static_cast<std::size_t>(std::max(0.0f, at_seconds) * kSampleRate);
  if (target.samples.size() < start + source.samples.size()) target.samples.resize(start + source.samples.size(), 0.0f);
  for (std::size_t i = 0; i < source.samples.size(); ++i) target.samples[start + i] += source.samples[i] * gain;
}

void normalize(Sound& sound, float peak) {
  float loudest = 0.0f;
  for (float sample : sound.samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0.0f) return;
  for (float& sample : sound.samples) sample *= peak / loudest;
}

float loudness_db(const Sound& sound) {
  return assetgen::loudness_db(sound.samples.data(), sound.samples.size(), kSampleRate);
}

float peak_db(const Sound& sound) { return assetgen::peak_db(sound.samples.data(), sound.samples.size()); }

void set_loudness(Sound& sound, float target_db) {
  if (sound.samples.empty()) return;
  // The smaller gain wins: if the target needs 6 dB more but the peak is 2 dB under the ceiling,
  // the sound rises by 2 dB.
  const float gain_db = std::min(target_db - loudness_db(sound), kPeakCeilingDb - peak_db(sound));
  const float gain = std::pow(10.0f, gain_db / 20.0f);
  for (float& sample : sound.samples) sample *= gain;
}

std::vector<std::int16_t> to_pcm16(const Sound& sound) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(sound.samples.size());
  for (float sample : sound.samples) {
    // Scaling by 32767 on both sides keeps +1 within 16 bits; -1 becomes -32767.
    pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
  }
  return pcm;
}

}  // namespace assetgen
