#pragma once
// Drum and music pieces: the war drums of menu changes and the stage music loops.
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound war_drums();
// A march in C major, 16 beats at 120 bpm, looping seamlessly.
Sound arcade_music();
// A tense piece in A minor, 16 beats at 104 bpm, looping seamlessly.
Sound fortress_music();

}  // namespace assetgen
