#pragma once
// A reward pickup left by a fallen enemy; its kind is a fragment of its name. It spins, and
// when the soldier touches it, it hands its reward to the player's state and goes. For now the
// gold and power go straight to the player's state, without the pop-up that carries them to
// the HUD.
#include "engine/behaviour.h"

namespace game {

class Rewards_Behaviour : public engine::ComponentOf<Rewards_Behaviour, engine::Behaviour> {
 public:
  int AdrenalineReward = 10;
  int GoldReward = 100;
  int PowerReward = 5;

  void on_update() override;
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
