#pragma once
// The player's bullet (tag "ShotsPlayer01"): it flies along its forward direction at speed and
// removes itself after 6 s. Enemies read its Power as the damage it deals; an obstacle it
// passes through flashes where it is hit.
#include "engine/behaviour.h"

namespace game {

class Shot : public engine::ComponentOf<Shot, engine::Behaviour> {
 public:
  float speed = 0.0f;  // world units per second
  int Power = 0;

  void reflect(engine::FieldVisitor& fields) override;
  void on_start() override;
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
