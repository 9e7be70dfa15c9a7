/*
 * Derives a texture key from an object's name and looks it up in the registry.
 */
#include "game/enemies/stage_texture_key.h"

#include "game/resources/RS_Manager.h"

namespace game {

namespace {

std::string base_name(std::string_view object_name) {
  const std::size_t blank = object_name.find(' ');
  if (blank != std::string_view::npos) return std::string(object_name.substr(0, blank));
  std::string base(object_name);
  constexpr std::string_view kClone = "(Clone)";
  // Searches again after each cut, so "A(Clone)(Clone)" ends as "A".
  for (std::size_t at = base.find(kClone); at != std::string::npos; at = base.find(kClone))
    base.erase(at, kClone.size());
  return base;
}

}  // namespace

std::string stage_texture_key(std::string_view object_name, int scene_index) {
  // The zero is literal, not padding: index 3 gives "_03_D", index 12 gives "_012_D".
  return base_name(object_name) + "_0" + std::to_string(scene_index) + "_D";
}

std::shared_ptr<const engine::Texture> stage_texture(const std::string& key) {
  // A lookup with find adds no entry on a miss.
  const auto found = RS_Manager::Textures_Dictionary.find(key);
  return found == RS_Manager::Textures_Dictionary.end() ? nullptr : found->second;
}

}  // namespace game
