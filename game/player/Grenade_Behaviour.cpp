#include "game/player/Grenade_Behaviour.h"

#include "engine/placeholder.h"
#include "engine/world.h"

namespace game {

void Grenade_Behaviour::GrenadeExplodes() {
  HEDGEROW_PLACEHOLDER("Grenade_Behaviour::GrenadeExplodes");  // the blast; the grenade only goes
  world().remove(object());
}

}  // namespace game
