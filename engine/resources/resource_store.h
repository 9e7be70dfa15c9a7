#pragma once
// Loads assets by resource path from the resource root (see resource_files.h for the file
// layout), each once: later loads of a path share the first result, and so does a failure.
// A path with no file behind it gives an empty result and no message; a file that exists but
// cannot be read (a broken PNG, a template with an unknown field) gives an empty result, one
// log line naming the file and the problem, and that message from why_missing().
//
// Templates are read, checked in full, then built as template roots of the world (named after
// their file); scenes are read and checked once and built again at each load of the scene.
// A scene only checked (check_scene) is not kept: it is read again at its first load.
// The store is a world system, so game code reaches it through World::system<ResourceStore>().
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/assets.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/object_node.h"
#include "engine/world_system.h"

namespace engine {

class SceneObject;
class World;

class ResourceStore : public WorldSystem {
 public:
  // Templates are built in world; components are made through the registry.
  ResourceStore(std::filesystem::path root, World& world, ComponentRegistry components);

  const std::filesystem::path& root() const { return root_; }
  const ComponentRegistry& components() const { return components_; }

  // --- Typed loads: nullptr when there is no such asset --------------------------------
  std::shared_ptr<const Texture> texture(std::string_view path);
  // The whole PNG as a sprite; it shares the texture of the same path.
  std::shared_ptr<const Sprite> sprite(std::string_view path);
  std::shared_ptr<const AudioClip> audio_clip(std::string_view path);
  std::shared_ptr<const AnimationClip> animation(std::string_view path);
  SceneObject* object_template(std::string_view path);

  // --- Untyped loads -------------------------------------------------------------------
  // The asset at path, trying a template, a texture, an audio clip, then an animation.
  Asset load(std::string_view path);
  // The asset at path loaded as kind (None, and for scenes, always an empty asset).
  Asset load_as(std::string_view path, ResourceKind kind);
  // Every asset directly in the folder (not in its subfolders), sorted by name (byte order;
  // the same on every platform). A file that fails to load is listed with kind None.
  std::vector<Asset> load_folder(std::string_view folder);

  // --- Scenes --------------------------------------------------------------------------
  // The checked scene at path ("<path>.scene.json"), or nullptr.
  std::shared_ptr<const SceneDescription> scene(std::string_view path);
  // Whether the scene at path can be read, without keeping it (a failure is kept, as for every
  // load): the start-up check reads every scene, and a session loads few of them.
  bool check_scene(std::string_view path);
  // Builds the scene's objects into world; false (and nothing built) when it cannot be read.
  bool build_scene(std::string_view path, World& world);
  // A SceneEntry::build that builds the scene at path.
  std::function<void(World&)> scene_builder(std::string path);

  // --- For data files and checks -------------------------------------------------------
  // Why path gives no asset of kind: the file's problem, or "no <kind> \"<path>\"".
  std::string why_missing(std::string_view path, ResourceKind kind) const;
  // The file a path of that kind is read from.
  std::filesystem::path file_of(std::string_view path, ResourceKind kind) const;
  // While a buffer is lent (nullptr: no longer), texture, clip and animation files are read
  // into it in turn instead of each into a new string (see read_file_into).
  void lend_read_buffer(std::string* buffer) { read_buffer_ = buffer; }

  struct LoadedTemplate {
    SceneObject* object = nullptr;
    std::shared_ptr<const ObjectNode> node;
  };
  // A template a data file names: nullptr with the reason, also when templates name each
  // other in a circle or through a chain longer than kMaxTemplateChain.
  const LoadedTemplate* template_for_data_file(std::string_view path, std::string& problem);

 private:
  // Templates read while another is being read (its references) nest at most this deep, so
  // a long chain of files cannot exhaust the stack.
  static constexpr int kMaxTemplateChain = 64;

  template <class A>
  struct Cached {
    std::shared_ptr<const A> asset;
    std::string error;
  };
  template <class A>
  using Cache = std::map<std::string, Cached<A>, std::less<>>;
  struct TemplateEntry {
    LoadedTemplate loaded;
    std::string error;
  };

  // Reads the file of path and kind into a new asset with reader(bytes, file, error), whose
  // message names the file.
  template <class A, class Reader>
  std::shared_ptr<const A> load_file(Cache<A>& cache, std::string_view path, ResourceKind kind, Reader reader);
  TemplateEntry& template_entry(std::string_view path);
  const std::string* error_of(std::string_view path, ResourceKind kind) const;

  std::filesystem::path root_;
  World& world_;
  ComponentRegistry components_;
  Cache<Texture> textures_;
  Cache<Sprite> sprites_;
  Cache<AudioClip> audio_clips_;
  Cache<AnimationClip> animations_;
  Cache<SceneDescription> scenes_;
  std::map<std::string, TemplateEntry, std::less<>> templates_;
  int templates_being_read_ = 0;  // templates whose reading has reached the one being read
  std::string* read_buffer_ = nullptr;
};

}  // namespace engine
