#pragma once
// An enemy's muzzle flash: the same spinning, growing flash as the player's, only faster
// (3000 degrees and scale per second), gone 0.08 s after it starts.
#include "game/enemies/FlareLight_PlayerAndBulletHit.h"

namespace game {

class FlareLight_Enemy : public engine::ComponentOf<FlareLight_Enemy, FlareLight_PlayerAndBulletHit> {
 public:
  FlareLight_Enemy() { MovementSpeed = 3000.0f; }
};

}  // namespace game
