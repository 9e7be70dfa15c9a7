#pragma once
// Synthesis building blocks: oscillators, noise, envelopes, filters and effects.
#include <cstdint>
#include <functional>

#include "tools/assetgen/sound.h"

namespace assetgen {

enum class Wave { sine, square, saw, triangle };

// A tone at full amplitude whose frequency at time t (seconds) is `hz_at(t)`.
Sound tone_following(Wave wave, const std::function<float(float)>& hz_at, float seconds);
// A tone at full amplitude gliding exponentially from `start_hz` to `end_hz`.
Sound tone(Wave wave, float start_hz, float end_hz, float seconds);
// White noise from a fixed seed.
Sound noise(float seconds, std::uint32_t seed);

// Rises linearly over `attack` seconds, then falls exponentially with time constant `decay`.
void envelope_decay(Sound& sound, float attack, float decay);
// Rises over `attack`, holds, and falls linearly over the last `release` seconds.
void envelope_hold(Sound& sound, float attack, float release);
// Volume swinging by `depth` (0 to 1) as `by` (-1 to 1) swings; `by` may be shorter.
void modulate(Sound& sound, const Sound& by, float depth);

// One-pole low-pass whose cutoff glides exponentially from `start_hz` to `end_hz`.
void low_pass(Sound& sound, float start_hz, float end_hz);
void low_pass(Sound& sound, float hz);
void high_pass(Sound& sound, float hz);
// Resonant band-pass around `hz`; higher `q` is narrower.
void band_pass(Sound& sound, float hz, float q);

// Soft saturation: samples pass through tanh(drive * x), rescaled so 1 stays 1.
void saturate(Sound& sound, float drive);
// Repeats the sound `repeats` times, `delay` seconds apart, each `feedback` times as loud.
void echo(Sound& sound, float delay, float feedback, int repeats);

}  // namespace assetgen
