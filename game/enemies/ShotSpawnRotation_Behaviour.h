#pragma once
// Swings a shot spawn (or the weapon that carries it) about its own up axis, out and back, so
// that its shots fan out: 40 degrees per second for 0.1 s each way, 300 on a gate's weapon (an
// object whose parent is the gate). It sweeps also while the stage is paused.
#include <string>

#include "game/enemies/yaw_sweep.h"

namespace game {

class ShotSpawnRotation_Behaviour : public engine::ComponentOf<ShotSpawnRotation_Behaviour, YawSweep> {
 public:
  ShotSpawnRotation_Behaviour() { RotationSpeed = 30.0f; }

  std::string _parentName;

  void on_start() override;
  void on_update() override;
  void _shotSpawnRotation();
};

}  // namespace game
