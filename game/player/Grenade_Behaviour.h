#pragma once
// A thrown grenade (tag "Grenade"). It flies straight ahead along the lane at 55 units a second
// and explodes 1.3 s after the throw, or at once when it touches an awake enemy, the boss or a
// firing boss child (they ask for it). The explosion leaves a blast under the shots holder and a
// crater where the grenade was, and hides the grenade pointer. A grenade explodes once, however
// many touch it in one step. The stage's pause does not hold it back.
#include "engine/behaviour.h"

namespace game {

class Grenade_Behaviour : public engine::ComponentOf<Grenade_Behaviour, engine::Behaviour> {
 public:
  const engine::Operations& operations() const override;

  void on_start() override;
  void on_update() override;

  void _grenadeMovement();
  void GrenadeExplodes();
};

}  // namespace game
