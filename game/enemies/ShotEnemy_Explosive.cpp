#include "game/enemies/ShotEnemy_Explosive.h"

#include "engine/world.h"

namespace game {

void ShotEnemy_Explosive::_dies() { world().remove(object()); }

}  // namespace game
