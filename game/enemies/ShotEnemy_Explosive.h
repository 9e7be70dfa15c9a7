#pragma once
// An enemy's explosive shell. For now only its bursting, which the soldier's contact calls:
// it removes the shell and leaves no explosion yet.
#include "engine/behaviour.h"

namespace game {

class ShotEnemy_Explosive : public engine::ComponentOf<ShotEnemy_Explosive, engine::Behaviour> {
 public:
  void _dies();
};

}  // namespace game
