#pragma once
// The stage-variant texture key of an object: its base name, "_0", the scene index and "_D"
// ("Enemy_Tank_03_D"). The base name is the text before the first blank of a scene copy
// ("Enemy_Soldier (3)"), or else the name without any "(Clone)" ("Enemy_Tank(Clone)").
#include <string>
#include <string_view>

namespace game {

std::string stage_texture_key(std::string_view object_name, int scene_index);

}  // namespace game
