#pragma once
// The sway of a spawn point, in every frame, also while the stage is paused. An object whose name
// holds "ENEMIES" travels 8 units a second along x and 4 across z for 4 s, then back the same
// way (32 along the lane, 16 across it); one whose name holds "REWARDS" travels 8 a second
// across z for 3.2 s and back (25.6 units). Whatever rides under it sways with it.
#include <glm/vec3.hpp>

#include "engine/behaviour.h"

namespace game {

class SurvivorElementsRespawner_Behaviour
    : public engine::ComponentOf<SurvivorElementsRespawner_Behaviour, engine::Behaviour> {
 public:
  float _SpeedMovement = 0.0f;                      // units per second; changes sign at each turn
  float _RespawnerCounter = 0.0f;                   // seconds since the last turn
  float _RespawnerChangesDirectionInterval = 0.0f;  // seconds

  void on_start() override;
  void on_update() override;

 private:
  // Moves by step this frame; after turn_after seconds of it, turns back.
  void _sways(const glm::vec3& step, float turn_after);
};

}  // namespace game
