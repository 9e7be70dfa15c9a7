#pragma once
// A thrown grenade. For now only its explosion, which an enemy it touches asks for: the
// grenade goes, leaving no blast yet.
#include "engine/behaviour.h"

namespace game {

class Grenade_Behaviour : public engine::ComponentOf<Grenade_Behaviour, engine::Behaviour> {
 public:
  void GrenadeExplodes();
};

}  // namespace game
