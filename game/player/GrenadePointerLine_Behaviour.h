#pragma once
// The line of the grenade pointer, from the soldier to the circle: it pulses in colour with the
// circle's rhythm (+1.25 per channel for half a second, back for the next), without turning or
// growing.
#include "engine/behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class GrenadePointerLine_Behaviour : public engine::ComponentOf<GrenadePointerLine_Behaviour, engine::Behaviour> {
 public:
  bool GetsLighted = false;
  float GetsLightedCounter = 0.0f;
  float IncreasingColorValue = 2.5f;
  engine::MeshRenderer* _this_Renderer = nullptr;  // its own or the first below it, at the start step

  void on_start() override;
  void on_update() override;

  void _constantBlinking();
};

}  // namespace game
