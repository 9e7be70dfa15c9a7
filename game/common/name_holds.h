#pragma once
// Enemies, shots, guns and pickups tell their kind by a fragment of their object's name
// ("Enemy_Tank(Clone)" is a tank, "ShotEnemy_01" an explosive shell).
#include <string_view>

namespace game {

inline bool name_holds(std::string_view name, std::string_view fragment) {
  return name.find(fragment) != std::string_view::npos;
}

}  // namespace game
