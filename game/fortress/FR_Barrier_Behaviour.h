#pragma once
// A fortress barrier (tag "Barrier"). For now only its healing, which adrenaline gains call
// and which has no effect yet.
#include "engine/behaviour.h"

namespace game {

class FR_Barrier_Behaviour : public engine::ComponentOf<FR_Barrier_Behaviour, engine::Behaviour> {
 public:
  void GetsHealed(float _incomingHealth);
};

}  // namespace game
