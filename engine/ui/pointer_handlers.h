#pragma once
// Pointer-down and pointer-up handlers on a UI element. A press on the element (or on an
// element under it that no nearer handler takes) runs the down handlers; the release runs the
// up handlers of the same element, wherever the pointer and the element have gone. Positions
// are screen pixels. Whoever adds a handler keeps the returned Connection, and the handler goes
// with it (see engine/signal.h). Copies (instantiation) start without handlers: they belong to
// the code that added them.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/signal.h"

namespace engine {

class PointerHandlers : public ComponentOf<PointerHandlers> {
 public:
  PointerHandlers() = default;
  PointerHandlers(const PointerHandlers& other) : ComponentOf(other) {}

  [[nodiscard]] Connection add_down(std::function<void(glm::vec2)> handler) {
    return down_.connect(std::move(handler));
  }
  [[nodiscard]] Connection add_up(std::function<void(glm::vec2)> handler) { return up_.connect(std::move(handler)); }
  void press(glm::vec2 position) { down_.emit(position); }
  void release(glm::vec2 position) { up_.emit(position); }

 private:
  Signal<glm::vec2> down_;
  Signal<glm::vec2> up_;
};

}  // namespace engine
