/*
 * Turns a PcmClip into the bytes of a WAV file and back. encode_wav appends the fields in file
 * order through the put_ helpers, which write numbers low byte first whatever the machine's own
 * byte order. decode_wav walks the chunks after the 12-byte RIFF header, keeps the format when it
 * meets it and returns at the first data chunk that follows. The get_ helpers and has_tag do not
 * check bounds, so decode_wav has to establish the range before it calls them.
 */
#include "tools/assetgen/wav_file.h"

#include <algorithm>
#include <cstring>

namespace assetgen {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Each byte is widened to unsigned 32 bits before its shift; left as an int, a top byte of 0x80 or
// more would be shifted into the sign bit.
std::uint32_t get_u32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
         static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::uint16_t get_u16(const std::vector<std::uint8_t>& in, std::size_t at) {
  return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

bool has_tag(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
  return std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const PcmClip& clip) {
  const auto data_size = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sample_rate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_size);
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, so two samples (4 bytes) give 40.
  put_u32(out, 36 + data_size);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, channels);
  put_u32(out, rate);
  put_u32(out, rate * channels * 2);  // bytes per second
  put_u16(out, static_cast<std::uint16_t>(channels * 2));
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_size);
  for (std::int16_t sample : clip.samples) put_u16(out, static_cast<std::uint16_t>(sample));
  return out;
}

std::optional<PcmClip> decode_wav(const std::vector<std::uint8_t>& bytes, std::string& error) {
  if (bytes.size() < 12 || !has_tag(bytes, 0, "RIFF") || !has_tag(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  PcmClip clip;
  bool have_format = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = get_u32(bytes, at + 4);
    const std::size_t body = at + 8;
    // A streaming writer may leave the size unknown (too large): take what is there.
    const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
    if (has_tag(bytes, at, "fmt ")) {
      if (available < 16) break;
      if (get_u16(bytes, body) != 1 || get_u16(bytes, body + 14) != 16) {
        error = "format chunk is not 16-bit PCM";
        return std::nullopt;
      }
      clip.channels = get_u16(bytes, body + 2);
      clip.sample_rate = static_cast<int>(get_u32(bytes, body + 4));
      have_format = true;
    } else if (has_tag(bytes, at, "data")) {
      if (!have_format) break;
      // An odd last byte is half a sample and is dropped.
      clip.samples.resize(available / 2);
      for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<std::int16_t>(get_u16(bytes, body + i * 2));
      }
      return clip;
    }
    // A 5-byte chunk at 12 has its body at 20 and the next chunk at 26. The padding can carry the
    // position one past the end, which the loop condition catches.
    at = body + available + (available % 2);  // chunks are padded to even sizes
  }
  error = have_format ? "no data chunk" : "no format chunk before the data";
  return std::nullopt;
}

}  // namespace assetgen
