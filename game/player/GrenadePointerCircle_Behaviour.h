#pragma once
// The circle of the grenade pointer, where a grenade thrown now would land: it turns about the
// vertical at 100 degrees a second and pulses, brightening and widening (+1.25 per colour
// channel, +100 in width and depth) for half a second and back for the next half.
#include "engine/behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class GrenadePointerCircle_Behaviour : public engine::ComponentOf<GrenadePointerCircle_Behaviour, engine::Behaviour> {
 public:
  bool GetsLighted = false;
  float GetsLightedCounter = 0.0f;      // seconds into the bright half
  float IncreasingColorValue = 2.5f;    // per colour channel and second
  float IncreasingScaleValue = 200.0f;  // per second, in width and depth
  // Its own renderer or, where the part is a scaled frame round its mesh, the first below it;
  // taken at the start step.
  engine::MeshRenderer* _this_Renderer = nullptr;

  void on_start() override;
  void on_update() override;

  void _rotation();
  void _constantBlinking();
};

}  // namespace game
