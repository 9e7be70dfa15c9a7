#include "engine/resources/assets.h"

namespace engine {

void Texture::release_pixels() const {
  std::vector<std::uint8_t>().swap(pixels);  // clear() would keep the memory
}

const char* resource_kind_name(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Template: return "template";
    case ResourceKind::Texture: return "texture";
    case ResourceKind::AudioClip: return "audio clip";
    case ResourceKind::Animation: return "animation";
    case ResourceKind::Scene: return "scene";
    case ResourceKind::None: break;
  }
  return "nothing";
}

}  // namespace engine
