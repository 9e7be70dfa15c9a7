#pragma once
// Reads template and scene files: JSON object trees, checked in full before anything is built.
// An object is
//   {"name": "Weapon", "tag": "Untagged", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "TriggerVolume", "enabled": true, ...settings}],
//    "children": [object, ...]}
// where everything but "name" may be left out. An object may instead place a template:
//   {"template": "05_EFFECTS/Prefabs/Grenade", "name": "Grenade (1)", "position": [...]}
// takes the template's objects and components, and its own name, tag, active flag and
// transform where given (the template's otherwise); it has no components or children.
// A template file holds one object, named after the file ("name" may be left out and must
// match when given); a scene file holds {"objects": [object, ...]}.
// Errors name the file, the object path and the field:
//   X.json: object "Enemy_Tank/Weapon": component "TriggerVolume": unknown field "radiuss"
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/object_node.h"

namespace engine {

class ResourceStore;

// Objects nest at most this deep in one file.
inline constexpr int kMaxObjectDepth = 64;

// file names the file in messages; templates and assets named in it come from store.
std::shared_ptr<const ObjectNode> read_template_file(std::string_view text, const std::string& file,
                                                     std::string_view template_name, ResourceStore& store,
                                                     std::string& error);
std::shared_ptr<const SceneDescription> read_scene_file(std::string_view text, const std::string& file,
                                                        ResourceStore& store, std::string& error);

}  // namespace engine
