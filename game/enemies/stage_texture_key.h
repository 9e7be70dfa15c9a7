#pragma once
// The stage-variant texture of an object. Its key is the object's base name, "_0", the scene
// index and "_D" ("Enemy_Tank_03_D"); the base name is the text before the first blank of a
// scene copy ("Enemy_Soldier (3)"), or else the name without any "(Clone)" ("Enemy_Tank(Clone)").
// The registry's Textures_Dictionary holds the texture under that key.
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/assets.h"

namespace game {

std::string stage_texture_key(std::string_view object_name, int scene_index);

// The registry's texture under the key, or none when it has no such key or an empty entry.
std::shared_ptr<const engine::Texture> stage_texture(const std::string& key);

}  // namespace game
