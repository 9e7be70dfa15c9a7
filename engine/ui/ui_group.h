#pragma once
// A UI group acts on every element under its object (its own included):
//   opacity      - multiplies the opacity of everything under it (nested groups multiply)
//   interactable - false: buttons under it do not react
//   blocks_input - false: presses pass through its elements to whatever lies below
// A disabled group acts on nothing.
#include "engine/component.h"
#include "engine/fields.h"

namespace engine {

class UiGroup : public ComponentOf<UiGroup> {
 public:
  bool interactable = true;
  bool blocks_input = true;

  float opacity() const { return opacity_; }
  // Clamped to 0..1, so fades may overshoot.
  void set_opacity(float opacity);

  void reflect(FieldVisitor& fields) override;

 private:
  float opacity_ = 1.0f;
};

}  // namespace engine
