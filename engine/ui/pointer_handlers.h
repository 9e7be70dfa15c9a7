#pragma once
// Pointer-down and pointer-up callbacks on a UI element. A press on the element (or on an
// element under it that no nearer handler takes) calls on_down; the release calls on_up on the
// same element, wherever the pointer and the element have gone. Positions are screen pixels.
// Copies (instantiation) start without callbacks: they belong to the code that set them.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/component.h"

namespace engine {

class PointerHandlers : public ComponentOf<PointerHandlers> {
 public:
  std::function<void(glm::vec2)> on_down;
  std::function<void(glm::vec2)> on_up;

  PointerHandlers() = default;
  PointerHandlers(const PointerHandlers& other) : ComponentOf(other) {}
};

}  // namespace engine
