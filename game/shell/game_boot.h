#pragma once
// Sets a world up to run the game: its scenes, the objects that live across scenes, and the
// scene the run starts in (as if the player had chosen it on the main screen).
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

struct BootOptions {
  int start_scene = 0;
  std::string data_dir;
};

// Resets every manager's statics and loads the start scene; false with a message when the
// game's data cannot be loaded.
bool boot_game(engine::World& world, const BootOptions& options, std::string& error);

}  // namespace game
