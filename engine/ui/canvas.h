#pragma once
// A screen-overlay canvas: the root of a UI tree drawn over the 3D view. Its layout is made
// for a reference resolution and scaled to the window, by the width, the height or a mix.
// A canvas under another canvas (a health bar template's own "Canvas") is laid out and drawn
// as part of the outer one; a root canvas draws in screen space wherever it sits, even under
// a 3D object. Root canvases draw in sort order, lowest first; equal orders oldest first.
// Disabling the component hides its whole tree and takes it out of input.
#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
 public:
  glm::vec2 reference_resolution{1280.0f, 720.0f};
  float match = 0.5f;  // 0: scale with the width, 1: with the height, between: a blend
  int sort_order = 0;

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

  // Screen pixels per canvas unit at this screen size.
  float scale_factor(glm::vec2 screen) const;
  // No canvas sits on any parent of this object.
  bool is_root() const;

 private:
  friend class RegisteredList<Canvas>;
  std::size_t list_index_ = kNotListed;  // in the world's list of canvases

  // The last scale worked out and what it was worked out from: every element laid out in the
  // canvas asks for it, and the logarithms cost more than the rest of a layout step.
  struct KeptScale {
    glm::vec2 screen{0.0f};
    glm::vec2 reference_resolution{0.0f};
    float match = 0.0f;
    float scale = 0.0f;
    bool made = false;
  };
  mutable KeptScale kept_;
};

}  // namespace engine
