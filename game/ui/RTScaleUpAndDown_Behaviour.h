#pragma once
// Makes its UI element breathe while attached: the growth per frame (at 60 frames a second)
// rises from 0 to 0.004 x 0.4 over a second of game time and falls back over the next, so the
// element swells by about 5 % and returns, in a 2-second cycle without end; the pause holds it.
// Each cycle ends a little larger than it began (by the last growth step). The grenade loader
// adds it to the ready grenade's picture and takes it away again.
#include "engine/behaviour.h"

namespace engine {
class UiRect;
}

namespace game {

class RTScaleUpAndDown_Behaviour : public engine::ComponentOf<RTScaleUpAndDown_Behaviour, engine::Behaviour> {
 public:
  float increaser = 0.0f;
  bool ScalesDown = false;
  float multiplyer = 0.0f;
  engine::UiRect* rect_transform = nullptr;  // the element's own rectangle, taken at creation

  void on_create() override;
  void on_update() override;

 private:
  void _grows(float amount);
};

}  // namespace game
