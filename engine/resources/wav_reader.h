#pragma once
// Reads a WAV file's bytes into an audio clip: RIFF WAVE with a "fmt " chunk for integer PCM
// (8-bit unsigned or 16-bit signed, mono or stereo) and a "data" chunk. Other chunks are
// skipped. 8-bit samples are widened to 16 bits.
#include <string>
#include <string_view>

#include "engine/resources/assets.h"

namespace engine {

// False with a message naming the problem (truncated data, unsupported format, ...).
bool read_wav(std::string_view bytes, AudioClip& clip, std::string& error);
// Checks the bytes as read_wav reads them, with its messages, and notes the clip's format and
// its count of samples (file_samples) without decoding them.
bool check_wav(std::string_view bytes, AudioClip& clip, std::string& error);

}  // namespace engine
