/*
 * Builds notes and drum strokes from plain waves and noise, then places them on a timeline.
 * play_notes() and play_drum() convert beats to seconds, make a fresh sound for each event and mix
 * it into the caller's target, so several calls on one target layer into a piece. Levels simply
 * add up, which leaves the final levelling to the caller. A loop is folded only after all its
 * parts are in.
 */
#include "tools/assetgen/instruments.h"

#include <cmath>

#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

float seconds_per_beat(float bpm) { return 60.0f / bpm; }

Sound layered(std::initializer_list<Sound> layers) {
  Sound sum;
  for (const Sound& layer : layers) mix_into(sum, layer, 0.0f);
  return sum;
}

// A tuned drum: its ringing body, decaying over `decay` seconds, plus the stick's or
// mallet's short muffled strike.
Sound struck(Sound body, float decay, float strike_hz, float strike_gain, std::uint32_t seed) {
  // The body is shaped before the strike is mixed in, so the strike keeps its own, much shorter
  // decay.
  envelope_decay(body, 0.003f, decay);
  Sound strike = noise(0.06f, seed);
  low_pass(strike, strike_hz);
  envelope_decay(strike, 0.001f, 0.018f);
  mix_into(body, strike, 0.0f, strike_gain);
  return body;
}

}  // namespace

// Each 12 steps double the frequency, counted from A at 69: 81 gives 880 Hz and 60 gives about
// 261.6 Hz.
float note_hz(int pitch) { return 440.0f * std::pow(2.0f, static_cast<float>(pitch - 69) / 12.0f); }

// The tone calls take a start and an end frequency; giving the same one twice holds the pitch
// steady. Filters run before the envelope, so the fade shapes the filtered sound.
Sound instrument_note(Instrument instrument, float hz, float seconds) {
  Sound note;
  switch (instrument) {
    case Instrument::brass:
      // Two slightly detuned saws whose brightness opens at the attack and settles.
      note = layered({tone(Wave::saw, hz, hz, seconds), tone(Wave::saw, hz * 1.006f, hz * 1.006f, seconds)});
      low_pass(note, 3200.0f, 1100.0f);
      envelope_hold(note, 0.03f, 0.08f);
      break;
    case Instrument::bugle:
      note = tone(Wave::square, hz, hz, seconds);
      low_pass(note, 2600.0f);
      envelope_hold(note, 0.015f, 0.05f);
      break;
    case Instrument::bell: {
      // The overtone is no whole multiple of the note, which makes it sound metallic: 440 Hz gets
      // one at about 1214 Hz. It dies away faster than the note itself, leaving a pure ring.
      Sound partial = tone(Wave::sine, hz * 2.76f, hz * 2.76f, seconds);
      envelope_decay(partial, 0.002f, 0.12f);
      note = tone(Wave::sine, hz, hz, seconds);
      envelope_decay(note, 0.002f, 0.35f);
      mix_into(note, partial, 0.0f, 0.35f);
      break;
    }
    case Instrument::bass:
      note = tone(Wave::triangle, hz, hz, seconds);
      envelope_hold(note, 0.01f, 0.06f);
      break;
    case Instrument::strings:
      // The copies drift against each other and give a slow shimmer: at 440 Hz they lie at about
      // 437.8 and 441.8 Hz.
      note = layered({tone(Wave::saw, hz, hz, seconds), tone(Wave::saw, hz * 0.995f, hz * 0.995f, seconds),
                      tone(Wave::saw, hz * 1.004f, hz * 1.004f, seconds)});
      low_pass(note, 1600.0f);
      envelope_hold(note, 0.08f, 0.12f);
      break;
  }
  return note;
}

// The seed feeds the noise part, so the kick, a plain falling sine, ignores it.
Sound drum_hit(Drum drum, std::uint32_t seed) {
  switch (drum) {
    case Drum::kick: {
      Sound hit = tone(Wave::sine, 150.0f, 45.0f, 0.35f);
      envelope_decay(hit, 0.002f, 0.09f);
      return hit;
    }
    case Drum::snare: {
      Sound rattle = noise(0.25f, seed);
      band_pass(rattle, 2200.0f, 0.7f);
      envelope_decay(rattle, 0.001f, 0.06f);
      Sound body = tone(Wave::triangle, 200.0f, 160.0f, 0.12f);
      envelope_decay(body, 0.001f, 0.04f);
      mix_into(rattle, body, 0.0f, 0.5f);
      return rattle;
    }
    case Drum::tom:
      return struck(tone(Wave::sine, 130.0f, 85.0f, 0.4f), 0.14f, 1200.0f, 0.6f, seed);
    case Drum::timpani:
      // The two tones keep a ratio of 1.5, a fifth, at both ends of their slight fall: 138 to 92
      // and 132 to 88.
      return struck(layered({tone(Wave::sine, 92.0f, 88.0f, 1.2f), tone(Wave::sine, 138.0f, 132.0f, 1.2f)}), 0.45f,
                    900.0f, 0.8f, seed);
  }
  return {};
}

void play_notes(Sound& target, Instrument instrument, const std::vector<Note>& notes, float bpm, float gain,
                float at_seconds) {
  const float beat = seconds_per_beat(bpm);
  for (const Note& note : notes) {
    // At 120 beats per minute a beat lasts 0.5 s, so a note on beat 1.5 with at_seconds 0.45
    // starts at 1.2 s.
    mix_into(target, instrument_note(instrument, note_hz(note.pitch), note.beats * beat), at_seconds + note.beat * beat,
             gain);
  }
}

void play_drum(Sound& target, Drum drum, const std::vector<float>& beats, float bpm, float gain, std::uint32_t seed) {
  const float beat = seconds_per_beat(bpm);
  for (std::size_t i = 0; i < beats.size(); ++i) {
    // Each stroke gets its own seed, so repeated hits differ slightly while the whole stays
    // repeatable. The seed follows the position in the list, not the time.
    mix_into(target, drum_hit(drum, seed + static_cast<std::uint32_t>(i)), beats[i] * beat, gain);
  }
}

void fold_into_loop(Sound& sound, float seconds) {
  const auto length = static_cast<std::size_t>(seconds * kSampleRate);
  // Pads a short sound with silence, so the result has the full loop length either way.
  sound.samples.resize(std::max(sound.samples.size(), length), 0.0f);
  // In an 8 s loop, what sounds at 8.3 s is added at 0.3 s; the modulo also wraps tails longer
  // than a whole loop. The length must be at least one sample here.
  for (std::size_t i = length; i < sound.samples.size(); ++i) sound.samples[i % length] += sound.samples[i];
  sound.samples.resize(length);
}

}  // namespace assetgen
