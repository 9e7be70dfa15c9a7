#pragma once
// Removes its own object as soon as it starts: what carries it (a layout guide of the stage
// designer's, say) never takes part in play.
#include "engine/behaviour.h"

namespace game {

class Empty_Behaviour : public engine::ComponentOf<Empty_Behaviour, engine::Behaviour> {
 public:
  void on_start() override;
};

}  // namespace game
