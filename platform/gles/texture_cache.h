#pragma once
// GL copies of the engine's textures: each texture is decoded and uploaded the first time it
// is drawn and kept while the engine still holds it. Untextured drawing, and a texture with no
// usable pixels (tried once), sample a 1x1 white texture. The copies repeat (scene texture offsets scroll
// them); the UI renderer shares the scene's cache and samples them clamped.
//
// A copy holds only the mip levels asked for so far: the scene asks for all of them, the UI for
// those its quads sample (level_span.h). A copy from a smaller level on holds that level as its
// level 0; the texture coordinates are the same, as every level keeps the picture's shape. When
// a later draw needs a level the copy lacks, the texture is read again and uploaded anew.
//
// The driver holds every copy in the process's memory, so a copy holding more than recent draws
// asked for is freed: one not drawn for a while (a tutorial card's picture, an effect that has
// played), and one drawn smaller than it once was (a HUD panel that a card showed full size).
// The next draw that asks for it reads it again and uploads what it asks for.
#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/resources/assets.h"
#include "platform/gles/clear_cells.h"
#include "platform/gles/level_span.h"

namespace platform {

struct CachedTexture {
  GLuint name = 0;
  LevelSpan levels = LevelSpan::all();  // of the picture's own, the copy holds
  ClearCells clear;                     // the picture's cells that show nothing
};

class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture for texture with all its levels (uploading it now if needed); the white
  // texture for nullptr. Its clear cells are not worked out: the scene draws whole meshes.
  GLuint get(const std::shared_ptr<const engine::Texture>& texture);
  // The copy of texture holding at least the levels wanted (first is lowered to the finest
  // level a copy of the picture's size can start from), with its clear cells. Valid until the
  // next get.
  const CachedTexture& get(const std::shared_ptr<const engine::Texture>& texture, const LevelSpan& wanted);
  // Counts a frame, and frees the GL copies of textures nobody holds any more. Every
  // kLookFrames frames it also frees the copies holding levels finer than any asked for since
  // the last look, those not asked for at all included. Called once a frame, before its draws.
  void release_unused();

  // About five seconds of play: long enough that effects shown every few seconds stay.
  static constexpr unsigned kLookFrames = 300;

 private:
  const CachedTexture& copy_of(const std::shared_ptr<const engine::Texture>& texture, const LevelSpan& wanted,
                               bool with_cells);
  // Deletes a GL copy; the shared white texture stays.
  void forget(GLuint name);

  static constexpr int kNotAsked = LevelSpan::kLast + 1;
  struct Entry {
    std::weak_ptr<const engine::Texture> source;
    CachedTexture copy;
    bool cells_worked_out = false;  // copy.clear is the picture's (else: none looked at yet)
    int finest_asked = kNotAsked;   // the finest first level asked for since the last look
  };
  std::unordered_map<const engine::Texture*, Entry> entries_;
  CachedTexture white_;
  unsigned frame_ = 0;  // frames counted by release_unused
};

}  // namespace platform
