/*
 * Loads a whole WAVE file into memory, walks its chunks for the sample layout and the sample
 * bytes, then turns those bytes into floats. Conversion waits until the walk ends, so the two
 * chunks may come in either order. A file that cannot be opened reads as empty and gives none.
 */
#pragma once
// The mix OpenAL Soft's wave writer saved (its "wave" driver writes everything the device plays
// to a WAVE file), read back as frames of float samples from -1 to 1.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct WaveRecording {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  // Frame and channel must be in range, as nothing checks them. In stereo, frame 3 of channel 1 is
  // samples[7].
  float at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

// None when the file is no 16-bit or float WAVE file.
inline std::optional<WaveRecording> read_wave_recording(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Little-endian: the last byte is taken first and shifted up, so 44 AC gives 0xAC44, or 44100.
  auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  WaveRecording recording;
  int bits = 0;
  std::size_t data = 0, data_size = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = number(at + 4, 4);
    if (id == "fmt " && at + 24 <= bytes.size()) {
      recording.channels = static_cast<int>(number(at + 10, 2));
      recording.rate = static_cast<int>(number(at + 12, 4));
      bits = static_cast<int>(number(at + 22, 2));
    }
    if (id == "data") {
      data = at + 8;
      // A length that runs past the end of the file is cut to the bytes there.
      data_size = std::min(size, bytes.size() - data);
    }
    // Chunks are padded to an even length that size leaves out: size 5 moves on by 14.
    at += 8 + size + (size & 1);
  }
  if (recording.channels <= 0 || (bits != 16 && bits != 32) || data == 0) return std::nullopt;
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  const std::size_t count = data_size / width;
  recording.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* at = bytes.data() + data + i * width;
    if (bits == 16) {
      std::int16_t value;
      std::memcpy(&value, at, 2);
      // -32768 gives exactly -1, 32767 just under 1.
      recording.samples.push_back(static_cast<float>(value) / 32768.0f);
    } else {
      float value;
      std::memcpy(&value, at, 4);
      recording.samples.push_back(value);
    }
  }
  return recording;
}
