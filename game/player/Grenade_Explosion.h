#pragma once
// A grenade's blast (tag "GrenadeExplosion"): it shakes the camera, bangs, stretches upward and
// is gone after 0.15 s. Enemies, the boss and its children that it touches meanwhile take the
// player's power x 6 (they apply it), and an explosive shell it touches goes off.
#include "engine/behaviour.h"

namespace game {

class Grenade_Explosion : public engine::ComponentOf<Grenade_Explosion, engine::Behaviour> {
 public:
  void on_start() override;
  void on_update() override;
};

}  // namespace game
