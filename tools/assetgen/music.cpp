/*
 * Writes out the music as lists of beats and pitches, which the sequencer turns into sound. Each
 * looping tune fills the same 16 beats with drums, bass and melody, mixed into one Sound at a
 * single tempo, and then passes through loop(), which folds the ringing tail onto the start and
 * sets the peak. The small helpers produce the repeating patterns. war_drums() is the exception:
 * it plays once and keeps its tail.
 */
#include "tools/assetgen/music.h"

#include <vector>

#include "tools/assetgen/instruments.h"

namespace assetgen {
namespace {

// Four bars of four beats. The helpers and the tunes step through bars of 4 beats, so a different
// length would need new chord lists and melodies.
constexpr float kLoopBeats = 16.0f;

// Beats from `first` to the loop's end, `step` apart.
std::vector<float> every(float step, float first = 0.0f) {
  std::vector<float> beats;
  // The end is left out because beat 16 is beat 0 of the next round and would sound twice there.
  // With step 4 and first 3.5 the beats are 3.5, 7.5, 11.5 and 15.5. The step must be above zero,
  // or the loop would not end.
  for (float beat = first; beat < kLoopBeats; beat += step) beats.push_back(beat);
  return beats;
}

// The marching snare: a hit on every beat and a roll into each bar's last beat.
std::vector<float> march_snare() {
  std::vector<float> beats = every(1.0f);
  for (float bar = 0.0f; bar < kLoopBeats; bar += 4.0f) {
    // The roll is appended after the steady beats, so the list is not in time order. That is
    // harmless, since each stroke is placed by its own beat. The second bar gets 7.25, 7.5, 7.625,
    // 7.75 and 7.875.
    for (float roll : {3.25f, 3.5f, 3.625f, 3.75f, 3.875f}) beats.push_back(bar + roll);
  }
  return beats;
}

// Four bars of a chord sequence as held notes, `roots` one per bar.
std::vector<Note> bass_line(std::initializer_list<int> roots) {
  std::vector<Note> notes;
  float bar = 0.0f;
  for (int root : roots) {
    notes.push_back({bar, 1.8f, root});
    // The second half of each bar plays the fifth, seven semitones above the root: 48 is followed
    // by 55. Lengths of 1.8 beats leave a short gap before the next note.
    notes.push_back({bar + 2.0f, 1.8f, root + 7});
    bar += 4.0f;
  }
  return notes;
}

// Sixteen beats at 120 per minute last 8 s. A snare stroke on beat 15.875 starts at 7.94 s and
// rings for 0.25 s, so its last 0.19 s is folded onto the start. The peak is set afterwards
// because folding adds samples together and can raise it.
Sound loop(Sound sound, float bpm) {
  fold_into_loop(sound, kLoopBeats * 60.0f / bpm);
  normalize(sound, 0.8f);
  return sound;
}

// Pads of held chords, one per bar: each chord's notes sound for the whole bar.
std::vector<Note> chords(std::initializer_list<std::initializer_list<int>> bars) {
  std::vector<Note> notes;
  float bar = 0.0f;
  for (const auto& chord : bars) {
    // Slightly shorter than the bar, so one chord is released before the next begins.
    for (int pitch : chord) notes.push_back({bar, 3.9f, pitch});
    bar += 4.0f;
  }
  return notes;
}

}  // namespace

Sound war_drums() {
  constexpr float kBpm = 120.0f;
  Sound drums;
  play_drum(drums, Drum::timpani, {0.0f, 1.0f, 2.0f, 2.5f, 3.0f}, kBpm, 0.9f, 71u);
  play_drum(drums, Drum::tom, {0.5f, 1.5f, 1.75f, 3.5f}, kBpm, 0.6f, 81u);
  // The snare rolls from beat 2 to beat 3 with a stroke every 0.0625 s, ending together with the
  // last timpani stroke.
  play_drum(drums, Drum::snare, {2.0f, 2.125f, 2.25f, 2.375f, 2.5f, 2.625f, 2.75f, 2.875f, 3.0f}, kBpm, 0.35f, 91u);
  // No folding here: the cue is one bar long and its last strokes ring out past it.
  normalize(drums, 0.9f);
  return drums;
}

Sound arcade_music() {
  constexpr float kBpm = 120.0f;
  Sound music;
  play_drum(music, Drum::snare, march_snare(), kBpm, 0.25f, 101u);
  play_drum(music, Drum::kick, every(2.0f), kBpm, 0.6f, 111u);
  // The roots C, F, G and C carry the melody's four bars. The last melody note ends at beat 15.8,
  // just ahead of the repeat.
  play_notes(music, Instrument::bass, bass_line({48, 53, 55, 48}), kBpm, 0.45f);
  play_notes(music, Instrument::brass,
             {{0, 1, 67},
              {1, 0.5f, 67},
              {1.5f, 0.5f, 69},
              {2, 1, 71},
              {3, 1, 72},
              {4, 1.5f, 69},
              {5.5f, 0.5f, 72},
              {6, 2, 77},
              {8, 1, 74},
              {9, 0.5f, 74},
              {9.5f, 0.5f, 76},
              {10, 1, 77},
              {11, 1, 74},
              {12, 1.5f, 76},
              {13.5f, 0.5f, 74},
              {14, 1.8f, 72}},
             kBpm, 0.3f);
  return loop(std::move(music), kBpm);
}

Sound fortress_music() {
  constexpr float kBpm = 104.0f;
  Sound music;
  play_drum(music, Drum::timpani, every(4.0f), kBpm, 0.8f, 121u);
  // The tom stays out of the first 2.5 beats of each round, then falls halfway between the beats
  // up to 15.5.
  play_drum(music, Drum::tom, every(1.0f, 2.5f), kBpm, 0.35f, 131u);
  // These quiet strokes fall a quarter beat after each half beat, so they fill the spaces between
  // the ostinato's notes.
  play_drum(music, Drum::snare, every(0.5f, 0.25f), kBpm, 0.12f, 141u);
  // A low string ostinato under a slow horn line.
  std::vector<Note> ostinato;
  const int roots[] = {45, 45, 41, 40};
  for (int bar = 0; bar < 4; ++bar) {
    for (int step = 0; step < 8; ++step) {
      // Even steps play the bar's root and odd steps its octave, half a beat apart. In bar 2, step
      // 3 falls on beat 8 + 1.5 = 9.5 with pitch 41 + 12 = 53.
      ostinato.push_back({static_cast<float>(bar * 4) + static_cast<float>(step) * 0.5f, 0.45f,
                          roots[bar] + (step % 2 == 0 ? 0 : 12)});
    }
  }
  play_notes(music, Instrument::strings, ostinato, kBpm, 0.3f);
  play_notes(music, Instrument::brass, {{0, 3, 69}, {3, 1, 72}, {4, 4, 71}, {8, 3, 65}, {11, 1, 64}, {12, 3.8f, 64}},
             kBpm, 0.28f);
  return loop(std::move(music), kBpm);
}

Sound spring_music() {
  constexpr float kBpm = 126.0f;
  Sound music;
  play_drum(music, Drum::snare, march_snare(), kBpm, 0.22f, 151u);
  play_drum(music, Drum::kick, every(2.0f), kBpm, 0.6f, 161u);
  // The roots G, C, D and G follow the same pattern of steps as the arcade tune, five semitones
  // lower.
  play_notes(music, Instrument::bass, bass_line({43, 48, 50, 43}), kBpm, 0.45f);
  play_notes(music, Instrument::bugle,
             {{0, 1, 67},
              {1, 0.5f, 71},
              {1.5f, 0.5f, 74},
              {2, 1, 79},
              {3, 1, 78},
              {4, 1.5f, 76},
              {5.5f, 0.5f, 74},
              {6, 2, 71},
              {8, 1, 72},
              {9, 0.5f, 76},
              {9.5f, 0.5f, 79},
              {10, 1, 76},
              {11, 1, 72},
              {12, 1.5f, 74},
              {13.5f, 0.5f, 78},
              {14, 1.8f, 79}},
             kBpm, 0.22f);
  return loop(std::move(music), kBpm);
}

Sound autumn_music() {
  constexpr float kBpm = 112.0f;
  Sound music;
  // The snare answers the kick: it takes beats 1, 3, 5 and so on, while the kick takes 0, 2, 4.
  play_drum(music, Drum::snare, every(2.0f, 1.0f), kBpm, 0.25f, 171u);
  play_drum(music, Drum::kick, every(2.0f), kBpm, 0.55f, 181u);
  play_notes(music, Instrument::bass, bass_line({50, 46, 48, 45}), kBpm, 0.45f);
  // Each chord contains its bar's bass root in a higher octave, so the two lists must change
  // together: root 46 goes with 70, two octaves up. The gain is low because three notes sound at
  // once.
  play_notes(music, Instrument::strings, chords({{62, 65, 69}, {62, 65, 70}, {64, 67, 72}, {61, 64, 69}}), kBpm, 0.1f);
  play_notes(music, Instrument::brass,
             {{0, 1.5f, 69},
              {1.5f, 0.5f, 67},
              {2, 1, 65},
              {3, 1, 62},
              {4, 2, 70},
              {6, 1, 69},
              {7, 1, 67},
              {8, 1.5f, 67},
              {9.5f, 0.5f, 65},
              {10, 1, 64},
              {11, 1, 67},
              {12, 3.8f, 69}},
             kBpm, 0.28f);
  return loop(std::move(music), kBpm);
}

Sound winter_music() {
  constexpr float kBpm = 92.0f;
  Sound music;
  play_drum(music, Drum::timpani, every(2.0f), kBpm, 0.6f, 191u);
  // One soft stroke per bar, half a beat before the next bar begins.
  play_drum(music, Drum::snare, every(4.0f, 3.5f), kBpm, 0.15f, 201u);
  play_notes(music, Instrument::bass, bass_line({45, 41, 43, 40}), kBpm, 0.4f);
  play_notes(music, Instrument::strings,
             {{0, 2, 69},
              {2, 1, 71},
              {3, 1, 72},
              {4, 3, 71},
              {7, 1, 67},
              {8, 2, 69},
              {10, 1, 65},
              {11, 1, 64},
              {12, 3.8f, 64}},
             kBpm, 0.3f);
  // A single bell opens each bar and steps down from 81 to 76, marking the bars above the slow
  // strings.
  play_notes(music, Instrument::bell, {{0, 2, 81}, {4, 2, 79}, {8, 2, 77}, {12, 2, 76}}, kBpm, 0.25f);
  return loop(std::move(music), kBpm);
}

Sound desert_music() {
  constexpr float kBpm = 138.0f;
  Sound music;
  play_drum(music, Drum::kick, every(1.0f), kBpm, 0.5f, 211u);
  // Half a beat after each kick, so kick and tom alternate evenly through the whole loop.
  play_drum(music, Drum::tom, every(1.0f, 0.5f), kBpm, 0.35f, 221u);
  play_drum(music, Drum::snare, every(4.0f, 3.0f), kBpm, 0.25f, 231u);
  play_notes(music, Instrument::bass, bass_line({40, 41, 38, 40}), kBpm, 0.45f);
  // The tune keeps returning to the step from 65 to 68, three semitones wide between close
  // neighbours, which gives it its colour. It ends on 64, the pitch it starts with, so the repeat
  // joins smoothly.
  play_notes(music, Instrument::brass,
             {{0, 0.5f, 64},
              {0.5f, 0.5f, 65},
              {1, 1, 68},
              {2, 0.5f, 69},
              {2.5f, 0.5f, 68},
              {3, 1, 65},
              {4, 0.5f, 64},
              {4.5f, 0.5f, 65},
              {5, 1, 68},
              {6, 2, 71},
              {8, 0.5f, 72},
              {8.5f, 0.5f, 71},
              {9, 1, 69},
              {10, 0.5f, 68},
              {10.5f, 0.5f, 69},
              {11, 1, 68},
              {12, 1, 65},
              {13, 1, 68},
              {14, 1.8f, 64}},
             kBpm, 0.28f);
  return loop(std::move(music), kBpm);
}

}  // namespace assetgen
