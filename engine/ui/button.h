#pragma once
// A button: click handlers that game code adds at run time. It reacts only while it is
// enabled and interactable, its object active, every UI group over it interactable and every
// canvas over it enabled. Whoever adds a handler keeps the returned Connection, and the handler
// goes with it (see engine/signal.h). Copies (instantiation) keep the settings, not the
// handlers: the handlers belong to the code that added them to this one button.
#include <functional>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/signal.h"

namespace engine {

class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;

  Button() = default;
  Button(const Button& other) : ComponentOf(other), interactable(other.interactable) {}

  void reflect(FieldVisitor& fields) override;

  [[nodiscard]] Connection add_click(std::function<void()> handler) { return clicked_.connect(std::move(handler)); }
  bool reacts() const;
  // Runs every connected handler, in the order added; a handler may add or drop handlers meanwhile.
  void click() { clicked_.emit(); }

 private:
  Signal<> clicked_;
};

}  // namespace engine
