/*
 * Turns resource paths into shared assets, with one map per kind that keeps the outcome of the
 * first attempt, good or bad. Textures, clips, animations and scenes go through load_file, which
 * is handed a reader for the bytes. Templates go through template_entry, because they are also
 * built into the world and can name one another. Reading a template or scene hands the store
 * itself to the reader, so a load can start further loads before it ends. Untyped and folder loads
 * first look at which files exist, then call the typed loads through load_as.
 */
#include "engine/resources/resource_store.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"
#include "engine/resources/animation_reader.h"
#include "engine/resources/file_bytes.h"
#include "engine/resources/object_builder.h"
#include "engine/resources/object_file_reader.h"
#include "engine/resources/png_check.h"
#include "engine/resources/resource_files.h"
#include "engine/resources/wav_reader.h"
#include "engine/world.h"

namespace engine {
namespace {

// Assets whose contents stay in their file note where it is.
void remember_file(Texture& texture, const std::string& file) { texture.file = file; }
void remember_file(AudioClip& clip, const std::string& file) { clip.file = file; }
// Overload resolution prefers the two plain functions above, so this empty one serves the other
// asset types, such as AnimationClip.
template <class A>
void remember_file(A&, const std::string&) {}

// A reader that makes a new asset of path from a file's bytes with read.
template <class A, bool (*read)(std::string_view, A&, std::string&)>
auto asset_reader(std::string_view path) {
  // The lambda keeps a view of the path, not a copy, so it must run while the caller's string
  // lives; load_file calls it before returning.
  return [path](std::string_view bytes, const std::string& file, std::string& error) -> std::shared_ptr<const A> {
    auto asset = std::make_shared<A>();
    asset->path = std::string(path);
    std::string problem;
    if (read(bytes, *asset, problem)) {
      remember_file(*asset, file);
      return asset;
    }
    // The reader's message knows only the bytes, so the file is put in front here. The half-filled
    // asset is dropped and the caller sees nullptr.
    error = file + ": " + problem;
    return nullptr;
  };
}

// Checks the PNG and notes its size; the pixels are left in the file (see Texture) until a
// renderer uploads them.
bool read_texture(std::string_view bytes, Texture& texture, std::string& error) {
  PngSize size;
  if (!check_png(bytes, size, error)) return false;
  texture.width = size.width;
  texture.height = size.height;
  return true;
}

// The kinds an untyped load tries, in order.
constexpr ResourceKind kUntypedKinds[] = {ResourceKind::Template, ResourceKind::Texture, ResourceKind::AudioClip,
                                          ResourceKind::Animation};

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root, World& world, ComponentRegistry components)
    : root_(std::move(root)), world_(world), components_(std::move(components)) {}

// Only joins text, without checking the path or the disk: "a/b" as a texture gives root/a/b.png.
// Callers check valid_resource_path before they open the result.
std::filesystem::path ResourceStore::file_of(std::string_view path, ResourceKind kind) const {
  return root_ / (std::string(path) + std::string(resource_suffix(kind)));
}

template <class A, class Reader>
std::shared_ptr<const A> ResourceStore::load_file(Cache<A>& cache, std::string_view path, ResourceKind kind,
                                                  Reader reader) {
  const auto found = cache.find(path);
  // A kept failure has a null asset, so it is returned here too, without touching the disk or
  // logging again.
  if (found != cache.end()) return found->second.asset;
  // The entry is made before anything can fail, which is what makes a failure stick. The reference
  // holds while the reader loads other paths, since a std::map does not move its entries.
  Cached<A>& entry = cache[std::string(path)];
  // A lent buffer takes textures, clips and animations, whose readers are done with the bytes
  // before anything else is read; reading a scene loads templates and textures, so a scene's
  // bytes stay apart.
  std::string own_bytes;
  std::string& buffer = read_buffer_ && kind != ResourceKind::Scene ? *read_buffer_ : own_bytes;
  std::string_view bytes;
  const std::filesystem::path file = file_of(path, kind);
  // The path is checked first, so a malformed one never reaches the disk. It leaves the error
  // empty, as a missing file does, and then nothing is logged.
  if (!valid_resource_path(path) || !read_file_into(file, buffer, bytes, entry.error)) {
    if (!entry.error.empty()) warn(entry.error);
    return nullptr;
  }
  entry.asset = reader(bytes, file.string(), entry.error);
  if (!entry.asset) warn(entry.error);
  return entry.asset;
}

std::shared_ptr<const Texture> ResourceStore::texture(std::string_view path) {
  return load_file(textures_, path, ResourceKind::Texture, asset_reader<Texture, read_texture>(path));
}

std::shared_ptr<const Sprite> ResourceStore::sprite(std::string_view path) {
  const auto found = sprites_.find(path);
  if (found != sprites_.end()) return found->second.asset;
  // The texture load keeps and logs any problem. The sprite entry has no message of its own, only
  // a null asset when the image is missing.
  std::shared_ptr<const Texture> image = texture(path);
  Cached<Sprite>& entry = sprites_[std::string(path)];
  if (image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(path);
    sprite->texture = image;
    // The rectangle covers the whole image in pixels: a 64 by 32 PNG gives 0, 0, 64, 32.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height)};
    entry.asset = std::move(sprite);
  }
  return entry.asset;
}

std::shared_ptr<const AudioClip> ResourceStore::audio_clip(std::string_view path) {
  return load_file(audio_clips_, path, ResourceKind::AudioClip, asset_reader<AudioClip, check_wav>(path));
}

std::shared_ptr<const AnimationClip> ResourceStore::animation(std::string_view path) {
  return load_file(animations_, path, ResourceKind::Animation, asset_reader<AnimationClip, read_animation>(path));
}

// Gives back an entry in every case; callers tell success by loaded.object being set. The steps
// follow load_file, with a depth limit and a guard against circles added around the read.
ResourceStore::TemplateEntry& ResourceStore::template_entry(std::string_view path) {
  const auto found = templates_.find(path);
  if (found != templates_.end()) return found->second;
  // Entries of a map stay in place while the template's own references add more.
  TemplateEntry& entry = templates_[std::string(path)];
  std::string bytes;
  const std::filesystem::path file = file_of(path, ResourceKind::Template);
  if (!valid_resource_path(path) || !read_file_bytes(file, bytes, entry.error)) {
    if (!entry.error.empty()) warn(entry.error);
    return entry;
  }
  // The counter holds the reads already under way further up the call stack. The outermost
  // template sees 0 and the 64th in a chain sees 63, so both are read; the 65th sees 64 and is
  // refused.
  if (templates_being_read_ >= kMaxTemplateChain) {
    entry.error = file.string() + ": templates name templates more than " + std::to_string(kMaxTemplateChain) +
                  " deep through their references";
    warn(entry.error);
    return entry;
  }
  // Read while the entry stands empty: a reference back to this template finds this message.
  entry.error = "template \"" + std::string(path) + "\" names itself through its own references";
  std::string problem;
  // Raised only around the read, because that is where references come back into template_entry
  // through the store passed as *this.
  ++templates_being_read_;
  std::shared_ptr<const ObjectNode> node =
      read_template_file(bytes, file.string(), resource_name(path), *this, problem);
  --templates_being_read_;
  if (!node) {
    entry.error = problem;
    warn(entry.error);
    return entry;
  }
  // The circle message was only a placeholder. Left in place, it would be reported by error_of for
  // a template that loaded well.
  entry.error.clear();
  // Values in braces are evaluated left to right, so the template is built from *node before node
  // is moved into the entry.
  entry.loaded = {&build_template(world_, *node), std::move(node)};
  return entry;
}

SceneObject* ResourceStore::object_template(std::string_view path) { return template_entry(path).loaded.object; }

// The pointer leads into the map entry, which is not erased or moved, so it lasts as long as the
// store. The problem text is written only when nullptr is returned.
const ResourceStore::LoadedTemplate* ResourceStore::template_for_data_file(std::string_view path,
                                                                           std::string& problem) {
  const TemplateEntry& entry = template_entry(path);
  if (entry.loaded.object) return &entry.loaded;
  problem = why_missing(path, ResourceKind::Template);
  return nullptr;
}

// Path and name are filled in whatever happens, so a failed load still says what was asked for;
// its kind then turns to None.
Asset ResourceStore::load_as(std::string_view path, ResourceKind kind) {
  Asset asset;
  asset.path = std::string(path);
  asset.name = std::string(resource_name(path));
  switch (kind) {
    case ResourceKind::Template:
      asset.object_template = object_template(path);
      break;
    case ResourceKind::Texture:
      asset.texture = texture(path);
      break;
    case ResourceKind::AudioClip:
      asset.audio_clip = audio_clip(path);
      break;
    case ResourceKind::Animation:
      asset.animation = animation(path);
      break;
    case ResourceKind::Scene:
    case ResourceKind::None:
      break;
  }
  const bool loaded = asset.object_template || asset.texture || asset.audio_clip || asset.animation;
  asset.kind = loaded ? kind : ResourceKind::None;
  return asset;
}

Asset ResourceStore::load(std::string_view path) {
  if (valid_resource_path(path)) {
    for (ResourceKind kind : kUntypedKinds) {
      std::error_code status;
      // The first file that exists decides, not the first that loads: with both a.json and a.png
      // present, a broken a.json gives an empty asset and the picture is not tried. The error_code
      // form keeps a failed lookup from throwing.
      if (std::filesystem::is_regular_file(file_of(path, kind), status)) return load_as(path, kind);
    }
  }
  return load_as(path, ResourceKind::None);
}

std::vector<Asset> ResourceStore::load_folder(std::string_view folder) {
  std::vector<Asset> assets;
  if (!valid_folder_path(folder)) return assets;
  std::string prefix(folder);
  // Names are appended straight to the prefix, so "01_MODEL" must become "01_MODEL/". The root's
  // empty prefix stays empty, since a leading "/" would make the resource paths invalid.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::pair<std::string, ResourceKind>> found;
  std::error_code status;
  // With an error_code, a folder that cannot be opened gives an iterator already at its end, and
  // so an empty list.
  for (const auto& file : std::filesystem::directory_iterator(root_ / prefix, status)) {
    std::error_code file_status;
    if (!file.is_regular_file(file_status)) continue;
    std::string name;
    const ResourceKind kind = resource_kind_of_file(file.path().filename().string(), name);
    if (kind != ResourceKind::None && kind != ResourceKind::Scene) found.emplace_back(std::move(name), kind);
  }
  // Directory order is unspecified, so the pairs are sorted before loading. Files that share a
  // name, such as a.png and a.wav, are both listed, ordered by the value of their kind.
  std::sort(found.begin(), found.end());
  for (const auto& [name, kind] : found) assets.push_back(load_as(prefix + name, kind));
  return assets;
}

std::shared_ptr<const SceneDescription> ResourceStore::scene(std::string_view path) {
  return load_file(scenes_, path, ResourceKind::Scene,
                   [this](std::string_view bytes, const std::string& file, std::string& error) {
                     return read_scene_file(bytes, file, *this, error);
                   });
}

bool ResourceStore::check_scene(std::string_view path) {
  if (!scene(path)) return false;
  // The successful call above has just found or made this entry, so find cannot miss. A scene that
  // was already kept is dropped as well, though anyone holding its shared_ptr keeps the
  // description.
  scenes_.erase(scenes_.find(path));
  return true;
}

bool ResourceStore::build_scene(std::string_view path, World& world) {
  std::shared_ptr<const SceneDescription> description = scene(path);
  if (!description) {
    // Logged at each failed build, also when the failure was kept from before. For a scene without
    // a file this is the only log line.
    warn("Scene \"" + std::string(path) + "\" cannot be built: " + why_missing(path, ResourceKind::Scene));
    return false;
  }
  build_scene_objects(world, *description);
  return true;
}

std::function<void(World&)> ResourceStore::scene_builder(std::string path) {
  // The function captures the store by pointer, so the store must outlive it. The result of
  // build_scene is dropped, and a failure shows only in the log.
  return [this, path = std::move(path)](World& world) { build_scene(path, world); };
}

// Gives nullptr for a path not tried yet, and an empty string for one that loaded or had no file.
// why_missing treats both alike and falls back to its general "no ..." text.
const std::string* ResourceStore::error_of(std::string_view path, ResourceKind kind) const {
  auto find_in = [path](const auto& cache) -> const std::string* {
    const auto found = cache.find(path);
    return found == cache.end() ? nullptr : &found->second.error;
  };
  switch (kind) {
    case ResourceKind::Template:
      return find_in(templates_);
    case ResourceKind::Texture:
      return find_in(textures_);
    case ResourceKind::AudioClip:
      return find_in(audio_clips_);
    case ResourceKind::Animation:
      return find_in(animations_);
    case ResourceKind::Scene:
      return find_in(scenes_);
    case ResourceKind::None:
      break;
  }
  return nullptr;
}

std::string ResourceStore::why_missing(std::string_view path, ResourceKind kind) const {
  const std::string* error = error_of(path, kind);
  if (error && !error->empty()) return *error;
  return std::string("no ") + resource_kind_name(kind) + " \"" + std::string(path) + "\"";
}

}  // namespace engine
