#pragma once
// A bullet: the player's shots and the enemies' plain bullets. It flies along its own forward
// direction at speed and removes itself after 6 s; Power is the damage it deals. For now only
// the flight; what it does on obstacles comes with the guns.
#include "engine/behaviour.h"

namespace game {

class Shot : public engine::ComponentOf<Shot, engine::Behaviour> {
 public:
  float speed = 0.0f;  // world units per second
  int Power = 0;

  void on_start() override;
  void reflect(engine::FieldVisitor& fields) override;
};

}  // namespace game
