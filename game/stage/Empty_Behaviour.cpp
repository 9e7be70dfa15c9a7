/*
 * Removes its object in the start step, not at creation.
 */
#include "game/stage/Empty_Behaviour.h"

#include "engine/world.h"

namespace game {

void Empty_Behaviour::on_start() { world().remove(object()); }

}  // namespace game
