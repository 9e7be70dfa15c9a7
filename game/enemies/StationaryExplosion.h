#pragma once
// A blast effect: a column of fire that shoots up (its y scale grows 3000 per second) for its
// 0.15 s of life, with an explosion sound.
#include "engine/behaviour.h"

namespace game {

class StationaryExplosion : public engine::ComponentOf<StationaryExplosion, engine::Behaviour> {
 public:
  void on_start() override;
  void on_update() override;
};

}  // namespace game
