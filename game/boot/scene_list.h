#pragma once
// The game's scenes by index: 0 the main screen, 1 to 4 the arcade stages, 5 the fortress, 6
// the stage-select shell (which loads a stage on top of itself; the main flow never goes there).
// A stage's scene name is its title on screen ("STAGE 1", and "STAGE 1 CLEAR" at its end).
// Each scene is built from its scene file under the resource root:
//   0 "scenes/MainScreen", 1 to 4 "scenes/Stage1" to "scenes/Stage4", 5 "scenes/Fortress",
//   6 "scenes/StageSelect".
// The objects that live across scenes (the registry, the game-wide state with its
// "GameCanvas", the adverts and the analytics managers) are the scene file
// "scenes/Persistent"; they are built once per world, first, into whichever scene is built
// first, and kept across loads, so the registry is filled before any scene behaviour is created.
#include <string>

#include "engine/scene_catalog.h"

namespace engine {
class ResourceStore;
}

namespace game {

inline constexpr int kSceneCount = 7;
inline constexpr const char* kPersistentScenePath = "scenes/Persistent";

// The scene file path of scene index i (0 to 6), or "" for any other index.
std::string scene_path(int index);
// The scene's name (its title on screen), or "" for an index outside the list.
std::string scene_title(int index);

// The catalog of the seven scenes, built through store (which must outlive the catalog's use).
engine::SceneCatalog scene_list(engine::ResourceStore& store);

}  // namespace game
