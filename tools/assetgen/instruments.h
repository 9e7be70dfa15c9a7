#pragma once
// Instruments and drums for the jingles and music, and a tiny sequencer that plays notes
// written in beats.
#include <cstdint>
#include <vector>

#include "tools/assetgen/sound.h"

namespace assetgen {

enum class Instrument { brass, bugle, bell, bass, strings };
enum class Drum { kick, snare, tom, timpani };

struct Note {
  float beat;   // start, in beats from the start of the phrase
  float beats;  // length
  int pitch;    // MIDI note number: 60 is middle C
};

float note_hz(int pitch);
Sound instrument_note(Instrument instrument, float hz, float seconds);
Sound drum_hit(Drum drum, std::uint32_t seed);

// Plays the notes into `target` at `bpm` beats per minute, starting `at_seconds` in.
void play_notes(Sound& target, Instrument instrument, const std::vector<Note>& notes, float bpm, float gain,
                float at_seconds = 0.0f);
// Strikes the drum on each of the beats.
void play_drum(Sound& target, Drum drum, const std::vector<float>& beats, float bpm, float gain, std::uint32_t seed);

// Makes a loop of exactly `seconds`: what rings on past the end is folded onto the start.
void fold_into_loop(Sound& sound, float seconds);

}  // namespace assetgen
