/*
 * Builds weapon and impact sounds by layering short noises and tones. Each layer is filtered and
 * given its own envelope, then mixed in at a start time and gain, and some mixes get echo and
 * saturation on top. Every public function ends with normalize, so the mixing gains set the
 * balance between layers, not the final level. Layers of one sound use different offsets from the
 * caller's seed, which keeps their noises from being copies of each other.
 */
#include "tools/assetgen/gunfire_sounds.h"

#include "engine/random.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

// A short burst of filtered noise: the building block of clicks, cracks and thuds.
Sound burst(float seconds, float low_hz, float high_hz, float decay, std::uint32_t seed) {
  Sound sound = noise(seconds, seed);
  // A limit of 0 leaves its filter out: the gunshot's crack passes 1500 and 0 and is only
  // high-passed, its blast passes 0 and 1400 and is only low-passed.
  if (high_hz > 0.0f) low_pass(sound, high_hz);
  if (low_hz > 0.0f) high_pass(sound, low_hz);
  envelope_decay(sound, 0.0005f, decay);
  return sound;
}

// A sine gliding between two pitches under a quick decay, giving shots and blows their low body.
Sound thump(float start_hz, float end_hz, float seconds, float decay) {
  Sound sound = tone(Wave::sine, start_hz, end_hz, seconds);
  envelope_decay(sound, 0.001f, decay);
  return sound;
}

}  // namespace

Sound gunshot(Distance distance, float weight, std::uint32_t seed) {
  // From 0.25 s at weight 0 to 0.55 s at weight 1. Weight also lengthens the decays and raises the
  // thump's gain.
  const float length = 0.25f + 0.3f * weight;
  Sound shot = burst(length, 1500.0f, 0.0f, 0.012f, seed);                                      // the crack
  mix_into(shot, burst(length, 0.0f, 1400.0f, 0.05f + 0.04f * weight, seed + 1u), 0.0f, 1.2f);  // the blast
  mix_into(shot, thump(120.0f, 50.0f, length, 0.04f + 0.03f * weight), 0.0f, 0.8f + 0.6f * weight);
  // Uses seed + 2, the last of three seeds per shot, so callers wanting unrelated shots must step
  // the seed by at least 3.
  Sound tail = burst(length, 0.0f, 500.0f, 0.12f + 0.1f * weight, seed + 2u);
  mix_into(shot, tail, 0.01f, 0.35f);
  if (distance == Distance::far) {
    // Distance takes off the highs and gives later, stronger and more numerous echoes than a near
    // shot has.
    low_pass(shot, 2200.0f);
    echo(shot, 0.11f, 0.35f, 3);
  } else {
    echo(shot, 0.07f, 0.2f, 2);
  }
  saturate(shot, 2.0f);
  normalize(shot, 0.9f);
  return shot;
}

Sound machine_gun_burst(int shots, float interval, std::uint32_t seed) {
  Sound burst_sound;
  for (int i = 0; i < shots; ++i) {
    // Each shot lasts 0.34 s, so at shorter intervals the shots overlap and add up. The sound
    // starts empty and grows as shots are mixed in; the seed step of 5 keeps their noises apart.
    mix_into(burst_sound, gunshot(Distance::far, 0.3f, seed + static_cast<std::uint32_t>(i) * 5u),
             interval * static_cast<float>(i), 0.8f);
  }
  normalize(burst_sound, 0.9f);
  return burst_sound;
}

Sound cannon_shot(std::uint32_t seed) {
  Sound shot = thump(85.0f, 32.0f, 1.4f, 0.28f);
  mix_into(shot, burst(1.4f, 0.0f, 900.0f, 0.30f, seed), 0.0f, 1.3f);
  mix_into(shot, burst(0.2f, 2000.0f, 0.0f, 0.01f, seed + 1u), 0.0f, 0.6f);
  // Filters the finished mix, so the crack is dulled together with the boom; the echo then repeats
  // the filtered sound.
  low_pass(shot, 2500.0f, 400.0f);
  echo(shot, 0.18f, 0.3f, 3);
  saturate(shot, 2.5f);
  normalize(shot, 0.95f);
  return shot;
}

Sound explosion(float seconds, float brightness, std::uint32_t seed) {
  Sound blast = noise(seconds, seed);
  low_pass(blast, 1800.0f + 2400.0f * brightness, 90.0f);
  envelope_decay(blast, 0.004f, seconds * 0.22f);
  Sound rumble = noise(seconds, seed + 1u);
  low_pass(rumble, 70.0f);
  low_pass(rumble, 90.0f);
  envelope_decay(rumble, 0.03f, seconds * 0.35f);
  // Two low passes in a row leave little of the noise's energy, hence the large gain.
  mix_into(blast, rumble, 0.0f, 9.0f);
  mix_into(blast, thump(60.0f, 28.0f, seconds, seconds * 0.2f), 0.0f, 0.9f);
  // Debris falling back: sparse small clicks in the tail.
  engine::Random random(seed + 2u);
  for (int i = 0; i < 18; ++i) {
    // The upper bound exceeds the lower only if `seconds` is above about 0.22. For 2 s the clicks
    // fall between 0.15 and 1.4 s.
    const float at = random.range(0.15f, seconds * 0.7f);
    // Seeds from seed + 10 on stay clear of the three used above. Brightness 0 gives gains of
    // 0.025 to 0.1, brightness 1 gives 0.075 to 0.3.
    mix_into(blast, burst(0.03f, 800.0f, 5000.0f, 0.004f, seed + 10u + static_cast<std::uint32_t>(i)), at,
             random.range(0.05f, 0.2f) * (0.5f + brightness));
  }
  saturate(blast, 3.0f);
  normalize(blast, 0.95f);
  return blast;
}

Sound bullet_hit(std::uint32_t seed) {
  Sound hit = burst(0.3f, 2500.0f, 0.0f, 0.004f, seed);
  mix_into(hit, burst(0.3f, 0.0f, 700.0f, 0.03f, seed + 1u), 0.0f, 0.8f);
  // The falling whine starts 10 ms after the impact, so the click is heard first.
  Sound ricochet = tone(Wave::sine, 3100.0f, 1900.0f, 0.3f);
  envelope_decay(ricochet, 0.004f, 0.07f);
  mix_into(hit, ricochet, 0.01f, 0.3f);
  normalize(hit, 0.85f);
  return hit;
}

Sound clip_ping() {
  // Inharmonic partials of a small steel spring clip flying out.
  Sound ping;
  // Each row is frequency, decay and gain; higher partials are quieter and die sooner. 3890 / 2650
  // is about 1.47, not a whole ratio, which makes the ring metallic.
  const float partials[][3] = {
      {2650.0f, 0.35f, 1.0f}, {3890.0f, 0.25f, 0.6f}, {5230.0f, 0.15f, 0.45f}, {6900.0f, 0.1f, 0.3f}};
  for (const auto& [hz, decay, gain] : partials) {
    Sound partial = tone(Wave::sine, hz, hz * 0.998f, 0.8f);
    envelope_decay(partial, 0.001f, decay);
    mix_into(ping, partial, 0.0f, gain);
  }
  normalize(ping, 0.8f);
  return ping;
}

Sound reload(std::uint32_t seed) {
  // Room for the whole sequence: the last clack starts at 0.34 s and lasts 0.08 s, ending at 0.42
  // s.
  Sound sound = silence(0.5f);
  // Mixes a ringing click and a dull knock at the same moment. It uses seeds s and s + 1, so the
  // calls below keep their seeds at least 2 apart.
  const auto clack = [&](float at, float hz, std::uint32_t s) {
    Sound click = noise(0.08f, s);
    band_pass(click, hz, 2.0f);
    envelope_decay(click, 0.0005f, 0.02f);
    mix_into(sound, click, at, 2.5f);
    mix_into(sound, burst(0.08f, 0.0f, 900.0f, 0.03f, s + 1u), at, 0.8f);
  };
  clack(0.02f, 2800.0f, seed);
  Sound slide = noise(0.09f, seed + 5u);
  band_pass(slide, 1800.0f, 1.2f);
  envelope_hold(slide, 0.02f, 0.03f);
  mix_into(sound, slide, 0.14f, 1.2f);
  clack(0.26f, 3400.0f, seed + 9u);
  clack(0.34f, 2200.0f, seed + 13u);
  normalize(sound, 0.8f);
  return sound;
}

Sound grenade_throw(std::uint32_t seed) {
  Sound whoosh = noise(0.45f, seed);
  low_pass(whoosh, 500.0f, 3200.0f);
  high_pass(whoosh, 250.0f);
  // Applied before the click is mixed in; otherwise the slow rise would swallow the click at time
  // 0.
  envelope_hold(whoosh, 0.18f, 0.22f);
  // The pin's click before the swing.
  mix_into(whoosh, burst(0.04f, 3000.0f, 0.0f, 0.003f, seed + 1u), 0.0f, 0.8f);
  normalize(whoosh, 0.75f);
  return whoosh;
}

Sound player_hit(std::uint32_t seed) {
  // A falling low thump carries the blow; the band-passed noise adds the slap on top.
  Sound hit = thump(95.0f, 42.0f, 0.35f, 0.07f);
  Sound flesh = noise(0.35f, seed);
  band_pass(flesh, 420.0f, 0.9f);
  envelope_decay(flesh, 0.001f, 0.05f);
  mix_into(hit, flesh, 0.0f, 2.0f);
  saturate(hit, 2.0f);
  normalize(hit, 0.9f);
  return hit;
}

}  // namespace assetgen
