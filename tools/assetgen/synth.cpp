/*
 * Makes and shapes sounds as arrays of samples. A generator creates a new sound, after which
 * envelopes, modulation, filters and effects rewrite it in place. The order of those calls is
 * therefore part of the result: a filter run after saturation also works on the overtones that
 * saturation added. The filters begin from a zeroed state and carry nothing over to the next call.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace assetgen {
namespace {

constexpr float kTwoPi = 6.2831853f;

float wave_at(Wave wave, float phase) {  // phase in [0, 1)
  switch (wave) {
    case Wave::sine:
      return std::sin(kTwoPi * phase);
    case Wave::square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::saw:
      return 2.0f * phase - 1.0f;
    case Wave::triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
  }
  return 0.0f;
}

// Coefficient of a one-pole filter with the given cutoff.
float one_pole(float hz) { return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(kSampleRate)); }

}  // namespace

Sound tone_following(Wave wave, const std::function<float(float)>& hz_at, float seconds) {
  Sound sound = silence(seconds);
  float phase = 0.0f;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] = wave_at(wave, phase);
    // Adding up the phase sample by sample keeps the wave continuous while the frequency changes,
    // and dropping whole turns keeps it in the range wave_at needs.
    phase += hz_at(Sound::time_of(i)) / static_cast<float>(kSampleRate);
    phase -= std::floor(phase);
  }
  return sound;
}

Sound tone(Wave wave, float start_hz, float end_hz, float seconds) {
  // Equal times give equal ratios: from 400 to 100 Hz the tone is at 200 Hz halfway. Both
  // frequencies must be above zero.
  const float ratio = end_hz / start_hz;
  return tone_following(
      wave, [=](float t) { return start_hz * std::pow(ratio, t / seconds); }, seconds);
}

Sound noise(float seconds, std::uint32_t seed) {
  Sound sound = silence(seconds);
  engine::Random random(seed);
  for (float& sample : sound.samples) sample = random.range(-1.0f, 1.0f);
  return sound;
}

void envelope_decay(Sound& sound, float attack, float decay) {
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const float t = Sound::time_of(i);
    // An attack of 0 goes straight to the falling branch, so nothing divides by it; the decay must
    // be above zero.
    const float level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    sound.samples[i] *= level;
  }
}

void envelope_hold(Sound& sound, float attack, float release) {
  const float length = sound.seconds();
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const float t = Sound::time_of(i);
    // The lowest of the three limits wins. When the ramps overlap, full level is not reached: a
    // sound of 0.3 s with 0.2 s for each ramp peaks at 0.15 / 0.2 = 0.75.
    const float level =
        std::min({1.0f, attack > 0.0f ? t / attack : 1.0f, release > 0.0f ? (length - t) / release : 1.0f});
    sound.samples[i] *= std::max(0.0f, level);
  }
}

void modulate(Sound& sound, const Sound& by, float depth) {
  const std::size_t count = std::min(sound.samples.size(), by.samples.size());
  // With a depth of 0.4 the factor runs from 1 at by = -1 down to 0.6 at by = 1; samples past the
  // end of `by` stay as they are.
  for (std::size_t i = 0; i < count; ++i) sound.samples[i] *= 1.0f - depth * 0.5f * (1.0f + by.samples[i]);
}

void low_pass(Sound& sound, float start_hz, float end_hz) {
  const float length = std::max(sound.seconds(), 1e-3f);
  float state = 0.0f;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const float hz = start_hz * std::pow(end_hz / start_hz, Sound::time_of(i) / length);
    state += one_pole(hz) * (sound.samples[i] - state);
    sound.samples[i] = state;
  }
}

void low_pass(Sound& sound, float hz) { low_pass(sound, hz, hz); }

void high_pass(Sound& sound, float hz) {
  const float k = one_pole(hz);
  float state = 0.0f;
  for (float& sample : sound.samples) {
    // The state follows the low frequencies as in low_pass, and taking it away leaves the high
    // part.
    state += k * (sample - state);
    sample -= state;
  }
}

void band_pass(Sound& sound, float hz, float q) {
  // A two-pole resonator (constant peak gain band-pass biquad).
  const float w = kTwoPi * hz / static_cast<float>(kSampleRate);
  const float alpha = std::sin(w) / (2.0f * q);
  const float a0 = 1.0f + alpha;
  const float b0 = alpha / a0;
  const float a1 = -2.0f * std::cos(w) / a0;
  const float a2 = (1.0f - alpha) / a0;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  for (float& sample : sound.samples) {
    const float y = b0 * sample - b0 * x2 - a1 * y1 - a2 * y2;
    // The history shifts oldest first, and the input is saved before the output overwrites the
    // sample.
    x2 = x1;
    x1 = sample;
    y2 = y1;
    y1 = y;
    sample = y;
  }
}

void saturate(Sound& sound, float drive) {
  const float scale = 1.0f / std::tanh(drive);
  for (float& sample : sound.samples) sample = std::tanh(drive * sample) * scale;
}

void echo(Sound& sound, float delay, float feedback, int repeats) {
  // The copy makes the repeats come from the original sound and not from earlier echoes; with a
  // feedback of 0.5 their gains are 0.5, 0.25 and 0.125.
  const Sound dry = sound;
  float gain = 1.0f;
  for (int i = 1; i <= repeats; ++i) {
    gain *= feedback;
    mix_into(sound, dry, delay * static_cast<float>(i), gain);
  }
}

}  // namespace assetgen
