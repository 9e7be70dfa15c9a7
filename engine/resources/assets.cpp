#include "engine/resources/assets.h"

#include <cstddef>

#include "engine/resources/png_reader.h"

namespace engine {

std::vector<std::uint8_t> decoded_pixels(const Texture& texture) {
  std::vector<std::uint8_t> pixels = texture.pixels;
  if (!texture.png.empty()) {
    Texture decoded;
    std::string error;
    if (!read_png(texture.png, decoded, error) || decoded.width != texture.width || decoded.height != texture.height)
      return {};
    pixels = std::move(decoded.pixels);
  }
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
