#include "tools/assetgen/field_sounds.h"

#include <cmath>

#include "tools/assetgen/synth.h"

namespace assetgen {

Sound alarm() {
  // Two wails of a siren: the pitch climbs and falls once a second.
  constexpr float kSeconds = 2.0f;
  const auto pitch = [](float t) { return 520.0f + 420.0f * std::sin(3.14159265f * std::fmod(t, 1.0f)); };
  Sound siren = tone_following(Wave::triangle, pitch, kSeconds);
  Sound edge = tone_following(Wave::square, pitch, kSeconds);
  low_pass(edge, 2000.0f);
  mix_into(siren, edge, 0.0f, 0.25f);
  envelope_hold(siren, 0.05f, 0.15f);
  normalize(siren, 0.85f);
  return siren;
}

Sound plane_take_off() {
  // The engine revs up while the propeller's chop speeds up; the plane then pulls away.
  constexpr float kSeconds = 3.0f;
  Sound engine = tone_following(
      Wave::saw, [](float t) { return 55.0f + 40.0f * t; }, kSeconds);
  low_pass(engine, 900.0f);
  modulate(engine,
           tone_following(
               Wave::sine, [](float t) { return 18.0f + 14.0f * t; }, kSeconds),
           0.6f);
  Sound air = noise(kSeconds, 151u);
  low_pass(air, 300.0f, 2200.0f);
  mix_into(engine, air, 0.0f, 0.5f);
  for (std::size_t i = 0; i < engine.samples.size(); ++i) {
    const float t = Sound::time_of(i) / kSeconds;
    engine.samples[i] *= std::sin(3.14159265f * std::pow(t, 0.7f));  // swells, then fades as it leaves
  }
  saturate(engine, 1.5f);
  normalize(engine, 0.85f);
  return engine;
}

}  // namespace assetgen
