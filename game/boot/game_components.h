#pragma once
// Every component type the game's templates and scenes may name: the engine's own and each
// game behaviour under its class name.
#include "engine/resources/component_registry.h"

namespace game {

engine::ComponentRegistry game_components();

}  // namespace game
