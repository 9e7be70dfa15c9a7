#pragma once
// Sets a world up to run the game: its resource store, its scenes, the objects that live
// across scenes, and the scene the run starts in (as if the player had chosen it on the main
// screen: 1 to 4 begin a new arcade run).
//
// The resource store is a world system rooted at the resource folder the program found,
// making components through game_components(); a world that already has a ResourceStore (a
// test's own root) keeps it. Every resource file is checked
// before play; with any broken file the game refuses to start and the error lists every broken
// file (file, object path, field), one a line.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

struct BootOptions {
  int start_scene = 0;
  std::string data_dir;       // the player's saves (stored settings, analytics log); not assets
  std::string resource_root;  // the assets' resources folder, for a world without a ResourceStore
};

// Resets every manager's statics, adds the resource store (unless the world has one), checks
// every resource file, applies the player's stored volumes and window mode and loads the start
// scene; false with a message when the game's data
// cannot be loaded, or when the world was booted before (a world is booted once).
bool boot_game(engine::World& world, const BootOptions& options, std::string& error);

}  // namespace game
