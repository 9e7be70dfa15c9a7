/*
 * Resolves asset paths to shared assets through the resource store. The three public methods pass
 * their loader and kind to link, which does the loading and keeps the first failure in error_.
 */
#include "engine/resources/asset_linker.h"

#include "engine/resources/resource_store.h"

namespace engine {

template <class A>
std::shared_ptr<const A> AssetLinker::link(std::string_view field, const std::string& path, ResourceKind kind,
                                           std::shared_ptr<const A> (ResourceStore::*load)(std::string_view)) {
  if (path.empty()) return nullptr;
  std::shared_ptr<const A> asset = (store_.*load)(path);
  // Later failures also return nullptr but keep the first message, so the caller must check
  // error() once linking ends.
  if (!asset && error_.empty()) error_ = "field \"" + std::string(field) + "\": " + store_.why_missing(path, kind);
  return asset;
}

std::shared_ptr<const Texture> AssetLinker::texture(std::string_view field, const std::string& path) {
  return link(field, path, ResourceKind::Texture, &ResourceStore::texture);
}

// ResourceKind has no sprite entry, so a failed sprite is looked up as a texture.
std::shared_ptr<const Sprite> AssetLinker::sprite(std::string_view field, const std::string& path) {
  return link(field, path, ResourceKind::Texture, &ResourceStore::sprite);
}

std::shared_ptr<const AudioClip> AssetLinker::audio_clip(std::string_view field, const std::string& path) {
  return link(field, path, ResourceKind::AudioClip, &ResourceStore::audio_clip);
}

}  // namespace engine
