#pragma once
// The object templates of the folder "scenario_gameprefabs" ("Player", "Rewards_Gold", ...), by
// their own names in RS_Manager::scenario_prefabs_dict.
#include <string_view>

#include "engine/object_id.h"

namespace game {

// The template of that name, or none when the registry holds no template by it.
engine::ObjectId scenario_prefab(std::string_view name);

}  // namespace game
