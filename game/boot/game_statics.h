#pragma once
// Registers the statics of every game manager with the engine's static state, so the state
// dump lists them and each run (and each test) starts from their defaults.
namespace game {

void register_game_statics();

}  // namespace game
