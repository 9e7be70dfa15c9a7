#pragma once
// A short-lived effect (a puff of dust or debris) gone 0.2 s after it starts.
#include "game/enemies/timed_removal.h"

namespace game {

class DestroysIn_02_f : public engine::ComponentOf<DestroysIn_02_f, TimedRemoval> {
 public:
  DestroysIn_02_f() : ComponentOf(0.2f) {}
};

}  // namespace game
