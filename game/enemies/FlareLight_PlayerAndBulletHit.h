#pragma once
// A short flash (the player's muzzle flash, a bullet hitting an obstacle): it spins about its
// own up axis and grows by MovementSpeed per second, and is gone 0.08 s after it starts.
#include "engine/behaviour.h"

namespace game {

class FlareLight_PlayerAndBulletHit : public engine::ComponentOf<FlareLight_PlayerAndBulletHit, engine::Behaviour> {
 public:
  float MovementSpeed = 500.0f;  // degrees of turn, and scale added, per second

  void reflect(engine::FieldVisitor& fields) override;
  void on_start() override;
  void on_update() override;
};

}  // namespace game
