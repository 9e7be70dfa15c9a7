#pragma once
// An enemy's explosive shell ("ShotEnemy_01", "ShotEnemy_02"). It flies along its forward
// direction at a speed that grows with the difficulty, bursts into a "ShotEnemyExplosion" when
// it reaches the soldier's line (or on the soldier, a grenade's blast, an obstacle), and goes
// without a blast after 8 s. Two hits of the player's bullets shoot it down.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace game {

class ShotEnemy_Explosive : public engine::ComponentOf<ShotEnemy_Explosive, engine::Behaviour> {
 public:
  float _speed = 0.0f;  // units per second
  int _health = 40;

  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;

  void _checking_dist_to_player();
  void _dies();
  engine::Routine GetsHurtIE(int _incomingDamage);

 private:
  bool _hasBurst = false;
};

}  // namespace game
