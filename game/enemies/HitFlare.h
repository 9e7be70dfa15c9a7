#pragma once
// A hit's spark, gone 0.1 s after it starts.
#include "game/enemies/timed_removal.h"

namespace game {

class HitFlare : public engine::ComponentOf<HitFlare, TimedRemoval> {
 public:
  HitFlare() : ComponentOf(0.1f) {}
};

}  // namespace game
