#pragma once
// Reading and writing WAV files of 16-bit PCM.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct PcmClip {
  int sample_rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

std::vector<std::uint8_t> encode_wav(const PcmClip& clip);
// The clip in a RIFF/WAVE file of 16-bit PCM; none (and `error` says why) for anything else.
std::optional<PcmClip> decode_wav(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace assetgen
