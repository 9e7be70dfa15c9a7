#include "game/player/Grenade_Behaviour.h"

#include "engine/world.h"

namespace game {

void Grenade_Behaviour::GrenadeExplodes() { world().remove(object()); }

}  // namespace game
