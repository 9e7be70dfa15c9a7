#pragma once
// The player's soldier. For now only the flag the touch pad sets on every released frame:
// the next pad movement begins with the first-press glide.
#include "engine/behaviour.h"

namespace game {

class Player01Behaviour : public engine::ComponentOf<Player01Behaviour, engine::Behaviour> {
 public:
  static bool _firstHorizMovIsHappening;

  static void register_statics();
};

}  // namespace game
