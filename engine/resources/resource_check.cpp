/*
 * Lists the resource files under the store's root, has the store load or check each as its kind,
 * and gathers the store's explanation for each one that fails. A failure does not end the loop, so
 * one run reports all the broken files it meets.
 */
#include "engine/resources/resource_check.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/resources/resource_files.h"
#include "engine/resources/resource_store.h"

namespace engine {
namespace {

// Every resource file under the root as (resource path, kind), sorted by path.
std::vector<std::pair<std::string, ResourceKind>> resource_files(const std::filesystem::path& root) {
  std::vector<std::pair<std::string, ResourceKind>> files;
  std::error_code status;
  auto entry = std::filesystem::recursive_directory_iterator(root, status);
  for (; !status && entry != std::filesystem::recursive_directory_iterator(); entry.increment(status)) {
    // Kept apart from status, so a file whose type cannot be read is skipped without ending the
    // walk.
    std::error_code file_status;
    if (!entry->is_regular_file(file_status)) continue;
    std::string name;
    const ResourceKind kind = resource_kind_of_file(entry->path().filename().string(), name);
    if (kind == ResourceKind::None) continue;
    const std::string folder = entry->path().parent_path().lexically_relative(root).generic_string();
    // A file directly in the root has the relative folder "." and keeps its bare name;
    // Tanks/Hull.png becomes "Tanks/Hull".
    std::string path = folder == "." ? name : folder + "/" + name;
    if (valid_resource_path(path)) files.emplace_back(std::move(path), kind);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> check_resources(ResourceStore& store, const std::vector<std::string>& kept_scenes) {
  // Every texture, clip and animation file is read into one buffer in turn.
  std::string read_buffer;
  // Takes the buffer back on every way out, exceptions included. It is declared after read_buffer
  // and so destroyed before it, which leaves the store no pointer to a dead string.
  struct Lent {
    ResourceStore& store;
    ~Lent() { store.lend_read_buffer(nullptr); }
  } lent{store};
  store.lend_read_buffer(&read_buffer);
  std::vector<std::string> errors;
  for (const auto& [path, kind] : resource_files(store.root())) {
    bool loaded = false;
    if (kind != ResourceKind::Scene) {
      loaded = bool(store.load_as(path, kind));
    } else if (std::find(kept_scenes.begin(), kept_scenes.end(), path) != kept_scenes.end()) {
      loaded = store.scene(path) != nullptr;
    } else {
      loaded = store.check_scene(path);
    }
    if (!loaded) errors.push_back(store.why_missing(path, kind));
  }
  return errors;
}

}  // namespace engine
