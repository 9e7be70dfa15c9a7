#pragma once
// Turns the asset paths a component's settings name into loaded assets while a data file is
// read (a renderer's textures, an audio source's clip). An empty path means no asset; a path
// that names no usable asset of the kind is an error of the data file.
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/assets.h"

namespace engine {

class ResourceStore;

class AssetLinker {
 public:
  explicit AssetLinker(ResourceStore& store) : store_(store) {}

  std::shared_ptr<const Texture> texture(std::string_view field, const std::string& path);
  std::shared_ptr<const Sprite> sprite(std::string_view field, const std::string& path);
  std::shared_ptr<const AudioClip> audio_clip(std::string_view field, const std::string& path);

  // The first problem, as "field \"clip\": no audio clip \"X\"", or "".
  const std::string& error() const { return error_; }

 private:
  template <class A>
  std::shared_ptr<const A> link(std::string_view field, const std::string& path, ResourceKind kind,
                                std::shared_ptr<const A> (ResourceStore::*load)(std::string_view));

  ResourceStore& store_;
  std::string error_;
};

}  // namespace engine
