#include "engine/resources/assets.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/resources/file_bytes.h"
#include "engine/resources/png_reader.h"
#include "engine/resources/wav_reader.h"

namespace engine {

namespace {

// Reads the file again and decodes it with read into decoded; false, warning with the file's
// name, when it is gone or no longer decodes.
template <class A>
bool read_again(const std::string& file, bool (*read)(std::string_view, A&, std::string&), A& decoded) {
  std::string bytes;
  std::string error;
  if (!read_file_bytes(file, bytes, error)) {
    warn(error.empty() ? file + ": the file is gone" : error);
    return false;
  }
  if (!read(bytes, decoded, error)) {
    warn(file + ": " + error);
    return false;
  }
  return true;
}

// The pixels of the PNG file, when it still holds a picture of width x height.
std::vector<std::uint8_t> read_png_file(const std::string& file, int width, int height) {
  Texture decoded;
  if (!read_again(file, read_png, decoded)) return {};
  if (decoded.width != width || decoded.height != height) {
    warn(file + ": the picture is now " + std::to_string(decoded.width) + " x " + std::to_string(decoded.height) +
         " pixels, not " + std::to_string(width) + " x " + std::to_string(height));
    return {};
  }
  return std::move(decoded.pixels);
}

// The samples of the WAV file, when it still holds a clip of the format and length given.
std::vector<std::int16_t> read_wav_file(const AudioClip& clip) {
  AudioClip decoded;
  if (!read_again(clip.file, read_wav, decoded)) return {};
  if (decoded.sample_rate != clip.sample_rate || decoded.channels != clip.channels ||
      decoded.samples.size() != clip.file_samples) {
    warn(clip.file + ": the sound has changed since it was checked (now " + std::to_string(decoded.samples.size()) +
         " samples, " + std::to_string(decoded.channels) + " channel(s) at " + std::to_string(decoded.sample_rate) +
         " Hz)");
    return {};
  }
  return std::move(decoded.samples);
}

}  // namespace

std::vector<std::int16_t> decoded_samples(const AudioClip& clip) {
  return clip.file.empty() ? clip.samples : read_wav_file(clip);
}

std::vector<std::uint8_t> decoded_pixels(const Texture& texture) {
  std::vector<std::uint8_t> pixels =
      texture.file.empty() ? texture.pixels : read_png_file(texture.file, texture.width, texture.height);
  const bool whole = texture.width > 0 && texture.height > 0 &&
                     pixels.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
  return whole ? pixels : std::vector<std::uint8_t>();
}

const char* resource_kind_name(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Template:
      return "template";
    case ResourceKind::Texture:
      return "texture";
    case ResourceKind::AudioClip:
      return "audio clip";
    case ResourceKind::Animation:
      return "animation";
    case ResourceKind::Scene:
      return "scene";
    case ResourceKind::None:
      break;
  }
  return "nothing";
}

}  // namespace engine
