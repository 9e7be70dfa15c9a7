#pragma once
// Where resources live. A resource path names an asset under the resource root: folders and a
// name joined by "/", without a file extension ("01_MODEL/TEXTs/Enemy_Tank_01_D"). The file's
// suffix gives its kind:
//   <path>.png         texture (any PNG; loaded as RGBA8), also usable as a sprite
//   <path>.wav         audio clip (RIFF WAVE, PCM, 8 or 16 bits, mono or stereo)
//   <path>.anim.json   animation: {"length": seconds}
//   <path>.scene.json  scene: {"objects": [object, ...]}
//   <path>.json        object template: one object
// Names and folders hold no dots, so a path can neither leave the root nor name a file of
// another kind. Other files under the root are ignored.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/assets.h"

namespace engine {

// Non-empty segments without '.', '\', ':' or control characters.
bool valid_resource_path(std::string_view path);
// A folder path: "" for the root itself, a trailing "/" allowed ("01_MODEL/TEXTs/").
bool valid_folder_path(std::string_view folder);
// The asset's own name: the last segment of its path.
std::string_view resource_name(std::string_view path);
// The file suffix of a kind (".png", ...); empty for None.
std::string_view resource_suffix(ResourceKind kind);
// The kind a file holds, judged by its name, and the name without the suffix; None (and the
// name untouched) for files that hold no resource.
ResourceKind resource_kind_of_file(std::string_view file_name, std::string& name);
// The resource paths of every scene and object template under the root, each with whether it
// is a scene, sorted: the files that content checks walk.
std::vector<std::pair<std::string, bool>> scene_and_template_paths(const std::filesystem::path& root);

}  // namespace engine
