#include "game/fortress/FR_Barrier_Behaviour.h"

namespace game {

void FR_Barrier_Behaviour::GetsHealed(float _incomingHealth) { (void)_incomingHealth; }

}  // namespace game
