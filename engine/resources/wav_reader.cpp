/*
 * Walks the chunks of a WAV file held in memory until it has a format and the sample bytes, then
 * either decodes the samples or only counts them. Both public functions share find_samples, so
 * they accept and refuse the same files with the same messages. The clip is written only after
 * that search succeeds, so a refused file leaves it as it was. Messages go into an error string
 * that must be empty on entry.
 */
#include "engine/resources/wav_reader.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;

// WAV numbers are little-endian, so the loop starts at the highest byte: 44 AC 00 00 in hex gives
// 0xAC44, or 44100. The caller makes sure that four bytes follow the offset.
std::uint32_t read_u32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t read_u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

struct Format {
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t bits = 0;
};

// Takes the fields at their fixed offsets and passes over the byte rate and block size at 8 to 13.
// Anything after the first 16 bytes is ignored.
bool read_format(std::string_view chunk, Format& format, std::string& error) {
  if (chunk.size() < 16) {
    error = "the \"fmt \" chunk is shorter than 16 bytes";
    return false;
  }
  const std::uint16_t encoding = read_u16(chunk, 0);
  format.channels = read_u16(chunk, 2);
  format.sample_rate = read_u32(chunk, 4);
  format.bits = read_u16(chunk, 14);
  if (encoding != kFormatPcm) {
    error = "unsupported encoding " + std::to_string(encoding) + " (only integer PCM is read)";
  } else if (format.channels != 1 && format.channels != 2) {
    error = "unsupported channel count " + std::to_string(format.channels) + " (mono or stereo only)";
  } else if (format.bits != 8 && format.bits != 16) {
    // Only 8 and 16 pass, so later divisions by bits / 8 divide by 1 or 2.
    error = "unsupported sample size of " + std::to_string(format.bits) + " bits (8 or 16 only)";
  } else if (format.sample_rate == 0 || format.sample_rate > 384000) {
    error = "unsupported sample rate " + std::to_string(format.sample_rate);
  }
  // Success is read from the message, so text left in error by the caller would count as a
  // failure.
  return error.empty();
}

void take_format(const Format& format, AudioClip& clip) {
  clip.sample_rate = static_cast<int>(format.sample_rate);
  clip.channels = format.channels;
}

void decode_samples(std::string_view data, const Format& format, AudioClip& clip) {
  // Sized first and filled by index, so the loops compile to straight copies.
  if (format.bits == 8) {
    clip.samples.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      // Unsigned 8-bit audio has its middle at 128: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      clip.samples[i] = static_cast<std::int16_t>((static_cast<std::uint8_t>(data[i]) - 128) * 256);
    }
    return;
  }
  // The length is even here, because find_samples accepts only whole frames and a 16-bit frame has
  // 2 or 4 bytes.
  clip.samples.resize(data.size() / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = static_cast<std::int16_t>(read_u16(data, 2 * i));
  }
}

// The "data" chunk's samples and their format, found as read_wav reads them.
bool find_samples(std::string_view bytes, Format& found, std::string_view& samples, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a WAV file (no RIFF WAVE header)";
    return false;
  }
  std::optional<Format> format;
  std::size_t at = 12;
  // A chunk header takes 8 bytes; fewer left over at the end of the file are ignored.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = read_u32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Compared with the bytes that remain, not as body + size, which could wrap where size_t has
    // 32 bits. The loop condition keeps the subtraction from going below zero.
    if (size > bytes.size() - body) {
      error = "truncated: the \"" + std::string(id) + "\" chunk holds " + std::to_string(size) + " bytes but only " +
              std::to_string(bytes.size() - body) + " follow";
      return false;
    }
    const std::string_view chunk = bytes.substr(body, size);
    if (id == "fmt ") {
      format.emplace();
      if (!read_format(chunk, *format, error)) return false;
    } else if (id == "data") {
      if (!format) {
        error = "the \"data\" chunk comes before any \"fmt \" chunk";
        return false;
      }
      // One sample for each channel: 16-bit stereo has 4-byte frames, so 10 bytes of data are
      // refused. An accepted format makes this at least 1, so the remainder below is defined.
      const std::size_t frame_bytes = static_cast<std::size_t>(format->channels) * (format->bits / 8);
      if (chunk.size() % frame_bytes != 0) {
        error = "the \"data\" chunk holds " + std::to_string(chunk.size()) + " bytes, not a whole number of " +
                std::to_string(frame_bytes) + "-byte frames";
        return false;
      }
      // The first "data" chunk ends the search, and what follows it is not looked at. An empty
      // chunk is accepted and gives no samples.
      found = *format;
      samples = chunk;
      return true;
    }
    // A 5-byte chunk whose body starts at 20 ends at 25, and the next header is at 26.
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  error = format ? "no \"data\" chunk" : "no \"fmt \" chunk";
  return false;
}

}  // namespace

bool read_wav(std::string_view bytes, AudioClip& clip, std::string& error) {
  Format format;
  std::string_view samples;
  if (!find_samples(bytes, format, samples, error)) return false;
  take_format(format, clip);
  decode_samples(samples, format, clip);
  return true;
}

bool check_wav(std::string_view bytes, AudioClip& clip, std::string& error) {
  Format format;
  std::string_view samples;
  if (!find_samples(bytes, format, samples, error)) return false;
  take_format(format, clip);
  // Counts the samples of both channels: 400 bytes of 16-bit stereo give 200, which is 100 frames.
  clip.file_samples = samples.size() / (format.bits / 8);
  return true;
}

}  // namespace engine
