#pragma once
// What the two sweeps share: the object turns about its own up axis at RotationSpeed, out for a
// set time and back again, in every frame, also while the stage is paused. It swings between
// its start yaw and about RotationSpeed x that time past it.
#include "engine/behaviour.h"

namespace game {

class YawSweep : public engine::Behaviour {
 public:
  bool RotatesInOneDirection = true;  // on the outward swing, turning the positive way
  float RotationCounter = 0.0f;       // seconds spent on the outward side
  float RotationSpeed = 0.0f;         // degrees per second

 protected:
  // This frame's turn of a sweep whose outward swing lasts swing_seconds.
  void sweep(float swing_seconds);
};

}  // namespace game
