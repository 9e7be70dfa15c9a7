#pragma once
// A lasting mark (a bomb crater) gone 15 s after it starts.
#include "game/enemies/timed_removal.h"

namespace game {

class DestroysIn_15_f : public engine::ComponentOf<DestroysIn_15_f, TimedRemoval> {
 public:
  DestroysIn_15_f() : ComponentOf(15.0f) {}
};

}  // namespace game
