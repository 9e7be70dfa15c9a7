#pragma once
// A piece of set dressing (tag "Atrezzo"): hidden from its creation until the stage's own front
// trigger reaches it, removed when the stage's own back trigger does. The triggers are told by
// identity, not by tag. The stage's wake-up passes find it by its tag and call
// AtrezzoGetsActive.
#include "engine/behaviour.h"

namespace game {

class Atrezzo_Behaviour : public engine::ComponentOf<Atrezzo_Behaviour, engine::Behaviour> {
 public:
  void on_create() override;
  void on_contact(engine::SceneObject& other) override;

  void AtrezzoGetsActive();
};

}  // namespace game
