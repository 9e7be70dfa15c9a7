#include "platform/gles/texture_cache.h"

#include <cstdint>
#include <vector>

#include "platform/gles/mip_levels.h"

namespace platform {

namespace {

// Uploads width x height RGBA8 rows given from the top; GL counts rows from the bottom, which
// the shaders undo by sampling at 1 - v.
GLuint upload(int width, int height, const std::uint8_t* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The smaller levels from the CPU (see mip_levels.h), each from the one above.
  MipLevel level{width, height, {}};
  for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
    level = half_level(index == 1 ? pixels : level.pixels.data(), level.width, level.height);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
  // One mipmap level per pixel: blending two costs the software rasteriser about a sixth of a
  // stage's frame on the ground alone, and under the game's orthographic camera a surface's
  // level is the same all over it, so no seam shows where levels change.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Repeat, so texture offsets scroll (water, treads).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return name;
}

}  // namespace

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = upload(1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::get(const std::shared_ptr<const engine::Texture>& texture) {
  if (!texture) return white_;
  const auto found = entries_.find(texture.get());
  if (found != entries_.end()) {
    if (found->second.source.lock() == texture) return found->second.name;
    // Same address but a different (newer) texture: the old one was freed.
    glDeleteTextures(1, &found->second.name);
    entries_.erase(found);
  }
  // Decoded for the upload only: the driver keeps its own copy.
  const std::vector<std::uint8_t> pixels = engine::decoded_pixels(*texture);
  if (pixels.empty()) return white_;
  const GLuint name = upload(texture->width, texture->height, pixels.data());
  entries_.emplace(texture.get(), Entry{texture, name});
  return name;
}

void TextureCache::release_unused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
