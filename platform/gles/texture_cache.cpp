#include "platform/gles/texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gles/mip_levels.h"

namespace platform {

namespace {

// The finest level, at most wanted, that a copy of a width x height picture can start from: a
// copy from level k keeps exactly the picture's shape only where both sides halve evenly k times.
int first_level(int width, int height, int wanted) {
  int first = 0;
  while (first < wanted && width % 2 == 0 && height % 2 == 0) {
    width /= 2;
    height /= 2;
    ++first;
  }
  return first;
}

// Uploads the levels of span (clamped to those there are) into the texture name (a new one
// for 0), the first of them as its level 0. A texture uploaded again keeps its name, so draws
// queued with it this frame sample the new levels. Rows are given from the top; GL counts rows
// from the bottom, which the shaders undo by sampling at 1 - v.
GLuint upload(const std::vector<MipLevel>& levels, const LevelSpan& span, GLuint name = 0) {
  const int last = std::min(span.last, static_cast<int>(levels.size()) - 1);
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // One mipmap level per pixel: blending two costs the software rasteriser about a sixth of a
  // stage's frame on the ground alone, and under the game's orthographic camera a surface's
  // level is the same all over it, so no seam shows where levels change. Set before the
  // upload, so that a copy of one level is not given room for a whole chain.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, last > span.first ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last - span.first);
  // Repeat, so texture offsets scroll (water, treads).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The smaller levels come from the CPU (see mip_levels.h).
  for (int index = span.first; index <= last; ++index) {
    const MipLevel& level = levels[static_cast<std::size_t>(index)];
    glTexImage2D(GL_TEXTURE_2D, index - span.first, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
  return name;
}

}  // namespace

TextureCache::TextureCache() {
  white_.name = upload(mip_chain(MipLevel{1, 1, {255, 255, 255, 255}}), LevelSpan::all());
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) forget(entry.copy.name);
  glDeleteTextures(1, &white_.name);
}

void TextureCache::forget(GLuint name) {
  if (name != white_.name) glDeleteTextures(1, &name);
}

GLuint TextureCache::get(const std::shared_ptr<const engine::Texture>& texture) {
  return copy_of(texture, LevelSpan::all(), false).name;
}

const CachedTexture& TextureCache::get(const std::shared_ptr<const engine::Texture>& texture, const LevelSpan& wanted) {
  return copy_of(texture, wanted, true);
}

const CachedTexture& TextureCache::copy_of(const std::shared_ptr<const engine::Texture>& texture,
                                           const LevelSpan& wanted, bool with_cells) {
  if (!texture) return white_;
  auto found = entries_.find(texture.get());
  if (found != entries_.end() && found->second.source.lock() != texture) {
    // Same address but a different (newer) texture: the old one was freed.
    forget(found->second.copy.name);
    entries_.erase(found);
    found = entries_.end();
  }
  LevelSpan span{first_level(texture->width, texture->height, wanted.first), wanted.last};
  if (found != entries_.end()) {
    Entry& entry = found->second;
    entry.finest_asked = std::min(entry.finest_asked, span.first);
    if (entry.copy.levels.holds(span) && (entry.cells_worked_out || !with_cells)) return entry.copy;
    span = span.joined(entry.copy.levels);
  }
  // Decoded for the upload only: the driver keeps its own copy. One whose pixels cannot be
  // read stays white rather than being read again each frame; a copy that cannot be widened
  // (its file gone or changed since) keeps showing what it has.
  std::vector<std::uint8_t> pixels = engine::decoded_pixels(*texture);
  if (pixels.empty()) {
    if (found != entries_.end()) {
      found->second.copy.levels = LevelSpan::all();
      found->second.cells_worked_out = true;
      return found->second.copy;
    }
    return entries_.emplace(texture.get(), Entry{texture, CachedTexture{white_.name, LevelSpan::all(), {}}, true})
        .first->second.copy;
  }
  const std::vector<MipLevel> levels = mip_chain(MipLevel{texture->width, texture->height, std::move(pixels)});
  // Only the UI cuts quads along the cells; the scene's textures never need them.
  const bool cells_needed = with_cells && (found == entries_.end() || !found->second.cells_worked_out);
  ClearCells cells = cells_needed ? ClearCells(levels) : ClearCells();
  if (found != entries_.end()) {
    Entry& entry = found->second;
    entry.copy.name = upload(levels, span, entry.copy.name);
    entry.copy.levels = span;
    if (cells_needed) {
      entry.copy.clear = std::move(cells);
      entry.cells_worked_out = true;
    }
    return entry.copy;
  }
  return entries_
      .emplace(texture.get(),
               Entry{texture, CachedTexture{upload(levels, span), span, std::move(cells)}, with_cells, span.first})
      .first->second.copy;
}

void TextureCache::release_unused() {
  const bool look = ++frame_ % kLookFrames == 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    // A picture that could not be read stays white without being read again.
    const bool more_than_asked = look && entry.copy.name != white_.name && entry.finest_asked > entry.copy.levels.first;
    if (look) entry.finest_asked = kNotAsked;
    if (more_than_asked || entry.source.expired()) {
      forget(entry.copy.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
