#pragma once
// A water surface that drifts: its main texture scrolls one texture length every 30 s and its
// "_Detail" layer 1.5 times as fast the other way, in every frame, also while the stage is
// paused. The renderer is the water object's own, part of its template.
#include "engine/behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class WaterVarezive_Behaviour : public engine::ComponentOf<WaterVarezive_Behaviour, engine::Behaviour> {
 public:
  engine::MeshRenderer* _waterShader = nullptr;  // the own object's renderer, found at start
  float _increasingValue = 0.0f;                 // scroll phase

  void on_start() override;
  void on_update() override;
};

}  // namespace game
