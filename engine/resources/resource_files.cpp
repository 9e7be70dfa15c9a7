/*
 * Translates between file names and resource paths, which carry no suffix and use "/" between
 * segments. One suffix table serves both directions, and the same segment rule applies to paths
 * and to names taken from files.
 */
#include "engine/resources/resource_files.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Longer suffixes first: ".anim.json" and ".scene.json" also end in ".json".
constexpr std::array<std::pair<ResourceKind, std::string_view>, 5> kSuffixes{{
    {ResourceKind::Animation, ".anim.json"},
    {ResourceKind::Scene, ".scene.json"},
    {ResourceKind::Template, ".json"},
    {ResourceKind::Texture, ".png"},
    {ResourceKind::AudioClip, ".wav"},
}};

// Refusing every dot rules out ".." as well as suffixes. The cast keeps UTF-8 bytes from 0x80 up
// from counting as negative and so as control characters.
bool valid_segment(std::string_view segment) {
  if (segment.empty()) return false;
  for (char c : segment) {
    if (c == '.' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

}  // namespace

bool valid_resource_path(std::string_view path) {
  if (path.empty()) return false;
  // Checks one segment a turn. "a//b" fails on its empty middle, and "a/" on the empty rest after
  // the slash.
  while (true) {
    const std::size_t slash = path.find('/');
    if (!valid_segment(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

bool valid_folder_path(std::string_view folder) {
  // Only one slash is dropped: "Maps/" passes, "Maps//" does not. An empty folder is accepted,
  // unlike an empty resource path.
  if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  return folder.empty() || valid_resource_path(folder);
}

// The result points into path and is valid only as long as that text is.
std::string_view resource_name(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view resource_suffix(ResourceKind kind) {
  for (const auto& [suffix_kind, suffix] : kSuffixes) {
    if (suffix_kind == kind) return suffix;
  }
  return {};
}

ResourceKind resource_kind_of_file(std::string_view file_name, std::string& name) {
  for (const auto& [kind, suffix] : kSuffixes) {
    // The name must be longer than the suffix, so a file called just ".png" has no kind.
    if (file_name.size() <= suffix.size() || file_name.substr(file_name.size() - suffix.size()) != suffix) continue;
    const std::string_view stem = file_name.substr(0, file_name.size() - suffix.size());
    // "Tank.anim.json" gives Animation and "Tank", but "Tank.old.json" matches ".json" with the
    // stem "Tank.old", whose dot makes it None. name is written only on a match.
    if (!valid_segment(stem)) return ResourceKind::None;
    name = std::string(stem);
    return kind;
  }
  return ResourceKind::None;
}

std::vector<std::pair<std::string, bool>> scene_and_template_paths(const std::filesystem::path& root) {
  std::vector<std::pair<std::string, bool>> paths;
  // Without an error code the iterator throws when a folder cannot be read, so callers must expect
  // filesystem_error.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string name;
    const ResourceKind kind = resource_kind_of_file(entry.path().filename().string(), name);
    if (kind != ResourceKind::Scene && kind != ResourceKind::Template) continue;
    const std::string folder = entry.path().parent_path().lexically_relative(root).generic_string();
    paths.emplace_back(folder == "." ? name : folder + "/" + name, kind == ResourceKind::Scene);
  }
  // Where a template and a scene share a path, the template comes first, as false sorts before
  // true.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
