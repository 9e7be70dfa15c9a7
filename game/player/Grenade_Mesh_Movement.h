#pragma once
// The visible body of a flying grenade (a child of it): for 0.65 s it rises ever more slowly,
// then sinks ever faster, and it tumbles all the while. Both motions are steps per frame, not
// per second, as the throw was tuned.
#include "engine/behaviour.h"

namespace game {

class Grenade_Mesh_Movement : public engine::ComponentOf<Grenade_Mesh_Movement, engine::Behaviour> {
 public:
  float _timer = 0.0f;  // seconds into the rising half; below 0 into the falling one
  bool _goingUp = true;

  void on_update() override;

  void _grenadeMeshMotion();
  void _grenadeMeshRotation();
};

}  // namespace game
