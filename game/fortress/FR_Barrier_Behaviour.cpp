#include "game/fortress/FR_Barrier_Behaviour.h"

#include "engine/placeholder.h"

namespace game {

void FR_Barrier_Behaviour::GetsHealed(float _incomingHealth) {
  (void)_incomingHealth;
  HEDGEROW_PLACEHOLDER("FR_Barrier_Behaviour::GetsHealed");
}

}  // namespace game
