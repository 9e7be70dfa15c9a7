#include "game/shell/scene_list.h"

namespace game {

engine::SceneCatalog scene_list() {
  // Scene contents come from the scene files; until a scene has one it loads empty.
  const char* names[] = {"MAIN SCREEN", "STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "FORTRESS"};
  engine::SceneCatalog catalog;
  for (const char* name : names) catalog.push_back({name, [](engine::World&) {}});
  return catalog;
}

}  // namespace game
