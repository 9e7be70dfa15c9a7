#pragma once
// GL copies of the engine's textures: each texture is decoded and uploaded the first time it
// is drawn and kept while the engine still holds it. Untextured drawing, and a texture with no
// usable pixels (tried once), sample a 1x1 white texture. The copies repeat (scene texture offsets scroll
// them); the UI renderer shares the scene's cache and samples them clamped.
#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/resources/assets.h"

namespace platform {

class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture for texture (uploading it now if needed); the white texture for nullptr.
  GLuint get(const std::shared_ptr<const engine::Texture>& texture);
  // Frees the GL copies of textures nobody holds any more.
  void release_unused();

 private:
  // Deletes a GL copy; the shared white texture stays.
  void forget(GLuint name);

  struct Entry {
    std::weak_ptr<const engine::Texture> source;
    GLuint name = 0;
  };
  std::unordered_map<const engine::Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace platform
