#pragma once
// Drum and music pieces: the war drums of menu changes and the music loops of the main screen
// and the stages.
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound war_drums();
// A march in C major, 16 beats at 120 bpm, looping seamlessly.
Sound arcade_music();
// A tense piece in A minor, 16 beats at 104 bpm, looping seamlessly.
Sound fortress_music();
// The arcade stages' loops, 16 beats each, after the stages' seasons: a bright bugle march in
// G major (126 bpm), a brass march in D minor over strings (112 bpm), a slow string air in
// A minor over timpani (92 bpm) and a driving brass line in E over toms (138 bpm).
Sound spring_music();
Sound autumn_music();
Sound winter_music();
Sound desert_music();

}  // namespace assetgen
