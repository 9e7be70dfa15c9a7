/*
 * Looks up a name in the registry's scenario dictionary and returns the template root's handle, or
 * none for an unknown name, another asset kind or an empty entry.
 */
#include "game/resources/scenario_prefab.h"

#include <string>

#include "engine/scene_object.h"
#include "game/resources/RS_Manager.h"

namespace game {

engine::ObjectId scenario_prefab(std::string_view name) {
  const auto found = RS_Manager::scenario_prefabs_dict.find(std::string(name));
  if (found == RS_Manager::scenario_prefabs_dict.end() || found->second.kind != engine::ResourceKind::Template ||
      !found->second.object_template) {
    return {};
  }
  return found->second.object_template->id();
}

}  // namespace game
