#pragma once
// A piece of scenery. For now only its waking, which shows its own mesh; the stage's
// wake-up passes call it.
#include "engine/behaviour.h"

namespace game {

class Atrezzo_Behaviour : public engine::ComponentOf<Atrezzo_Behaviour, engine::Behaviour> {
 public:
  void AtrezzoGetsActive();
};

}  // namespace game
