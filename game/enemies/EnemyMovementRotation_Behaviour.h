#pragma once
// A slow yaw sweep of a whole enemy, carried by its template: it turns the positive way at 16
// degrees per second for 1.5 s and back, so it scans 24 degrees past the yaw it was laid out
// with, asleep or awake, also while the stage is paused.
#include "game/enemies/yaw_sweep.h"

namespace game {

class EnemyMovementRotation_Behaviour : public engine::ComponentOf<EnemyMovementRotation_Behaviour, YawSweep> {
 public:
  EnemyMovementRotation_Behaviour() { RotationSpeed = 16.0f; }

  void reflect(engine::FieldVisitor& fields) override;
  void on_update() override;
};

}  // namespace game
