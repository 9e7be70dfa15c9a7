/*
 * Composes the short cues by layering notes, drums and raw tones into one Sound per function. Each
 * layer is shaped by its own filters and envelopes before it is mixed in, and effects on the whole
 * cue come after the mixing. Every cue ends in finished(), which sets its peak, so the gains given
 * along the way only balance the layers against each other.
 */
#include "tools/assetgen/jingles.h"

#include "tools/assetgen/instruments.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

Sound finished(Sound sound, float peak) {
  normalize(sound, peak);
  return sound;
}

}  // namespace

Sound reward_chime() {
  Sound chime;
  // A beat lasts 0.25 s here, so the second bell, seven semitones higher, enters after about 0.06
  // s while the first still rings.
  play_notes(chime, Instrument::bell, {{0.0f, 1.5f, 88}, {0.25f, 2.0f, 95}}, 240.0f, 1.0f);
  return finished(chime, 0.8f);
}

Sound health_pickup() {
  Sound rise;
  // A major chord climbs one note every 0.1 s to the octave. The bell below joins on the top note
  // at beat 1.5, another octave higher.
  play_notes(rise, Instrument::bugle, {{0.0f, 0.5f, 72}, {0.5f, 0.5f, 76}, {1.0f, 0.5f, 79}, {1.5f, 1.5f, 84}}, 300.0f,
             0.5f);
  play_notes(rise, Instrument::bell, {{1.5f, 2.0f, 96}}, 300.0f, 0.6f);
  return finished(rise, 0.8f);
}

Sound power_pickup() {
  Sound charge = tone(Wave::square, 280.0f, 1300.0f, 0.5f);
  low_pass(charge, 3000.0f);
  // The 22 Hz sine makes the rising sweep flutter. It is as long as the sweep, 0.5 s, so the
  // flutter lasts to the end.
  modulate(charge, tone(Wave::sine, 22.0f, 22.0f, 0.5f), 0.6f);
  envelope_hold(charge, 0.01f, 0.08f);
  // The bells start at 0.45 s, just before the sweep ends, so no gap is heard between them.
  play_notes(charge, Instrument::bell, {{0.0f, 1.0f, 91}, {0.25f, 1.2f, 96}}, 120.0f, 0.9f, 0.45f);
  return finished(charge, 0.8f);
}

Sound ready_chime() {
  Sound chime;
  // The same leap of seven semitones as the reward chime, but lower and slower: the second note
  // comes after 0.12 s.
  play_notes(chime, Instrument::bell, {{0.0f, 1.5f, 79}, {0.4f, 2.0f, 86}}, 200.0f, 1.0f);
  return finished(chime, 0.8f);
}

Sound hit_confirm() {
  // Two bright blips a fourth apart (E6, then A6): a marker short and high enough to cut
  // through the gunfire it answers.
  Sound tick = tone(Wave::sine, 1319.0f, 1319.0f, 0.04f);
  envelope_hold(tick, 0.002f, 0.008f);
  Sound tock = tone(Wave::sine, 1760.0f, 1760.0f, 0.06f);
  envelope_hold(tock, 0.002f, 0.025f);
  // The offset equals the first blip's length, so the second follows at once and the cue lasts 0.1
  // s.
  mix_into(tick, tock, 0.04f);
  // Saturation changes the level, so it must come before the peak is set.
  saturate(tick, 2.5f);
  return finished(tick, 0.8f);
}

Sound orchestra_hit() {
  // A full chord struck at once by brass and strings, over a timpani and a noise burst.
  Sound hit;
  for (int pitch : {48, 55, 60, 64, 67, 72}) {
    mix_into(hit, instrument_note(Instrument::brass, note_hz(pitch), 0.7f), 0.0f, 0.3f);
    // The strings double every brass note an octave higher at half its gain.
    mix_into(hit, instrument_note(Instrument::strings, note_hz(pitch + 12), 0.7f), 0.0f, 0.15f);
  }
  // One decay shapes the whole chord into a single stab. It comes before the timpani and the crash
  // are added, so they keep their own decays.
  envelope_decay(hit, 0.004f, 0.22f);
  mix_into(hit, drum_hit(Drum::timpani, 31u), 0.0f, 0.8f);
  Sound crash = noise(0.4f, 32u);
  high_pass(crash, 3000.0f);
  envelope_decay(crash, 0.001f, 0.08f);
  mix_into(hit, crash, 0.0f, 0.3f);
  saturate(hit, 1.5f);
  return finished(hit, 0.9f);
}

Sound fanfare() {
  // A bugle call: a rising triad in triplets, then the long top note.
  Sound call;
  play_notes(
      call, Instrument::bugle,
      {{0.0f, 0.33f, 67}, {0.33f, 0.33f, 72}, {0.67f, 0.33f, 76}, {1.0f, 0.5f, 79}, {1.5f, 0.5f, 76}, {2.0f, 2.0f, 84}},
      150.0f, 0.6f);
  // Two lower chord notes support the bugle's long top note, starting with it on beat 2, which is
  // 0.8 s in.
  play_notes(call, Instrument::brass, {{2.0f, 2.0f, 72}, {2.0f, 2.0f, 76}}, 150.0f, 0.3f);
  play_drum(call, Drum::snare, {0.0f, 1.0f, 2.0f}, 150.0f, 0.4f, 41u);
  return finished(call, 0.9f);
}

Sound victory() {
  constexpr float kBpm = 132.0f;
  Sound theme;
  play_notes(theme, Instrument::brass,
             {{0.0f, 0.5f, 67},
              {0.5f, 0.5f, 72},
              {1.0f, 0.5f, 76},
              {1.5f, 1.0f, 79},
              {2.5f, 0.5f, 76},
              {3.0f, 0.75f, 77},
              {3.75f, 0.25f, 81},
              {4.0f, 2.5f, 79}},
             kBpm, 0.5f);
  play_notes(theme, Instrument::strings,
             {{0.0f, 1.5f, 60},
              {0.0f, 1.5f, 64},
              {1.5f, 1.5f, 64},
              {1.5f, 1.5f, 67},
              {3.0f, 1.0f, 65},
              {3.0f, 1.0f, 69},
              {4.0f, 2.5f, 64},
              {4.0f, 2.5f, 67},
              {4.0f, 2.5f, 72}},
             kBpm, 0.22f);
  play_notes(theme, Instrument::bass, {{0.0f, 1.5f, 48}, {1.5f, 1.5f, 52}, {3.0f, 1.0f, 53}, {4.0f, 2.5f, 48}}, kBpm,
             0.5f);
  // The timpani strikes where the bass changes its note, on beats 0, 1.5, 3 and 4, so the two must
  // be moved together.
  play_drum(theme, Drum::timpani, {0.0f, 1.5f, 3.0f, 4.0f}, kBpm, 0.7f, 51u);
  // Four quick strokes, about 0.06 s apart, lead into the final chord on beat 4.
  play_drum(theme, Drum::snare, {3.5f, 3.625f, 3.75f, 3.875f}, kBpm, 0.35f, 61u);
  return finished(theme, 0.9f);
}

}  // namespace assetgen
