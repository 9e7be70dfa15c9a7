#pragma once
// A button: click handlers that game code adds at run time. It reacts only while it is
// enabled and interactable, its object active, every UI group over it interactable and every
// canvas over it enabled. Copies (instantiation) keep the settings, not the handlers: the
// handlers belong to the code that added them to this one button.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace engine {

class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;

  Button() = default;
  Button(const Button& other) : ComponentOf(other), interactable(other.interactable) {}

  void reflect(FieldVisitor& fields) override;

  void add_click(std::function<void()> handler) { clicks_.push_back(std::move(handler)); }
  void clear_clicks() { clicks_.clear(); }
  bool reacts() const;
  // Runs every handler, in the order added; a handler may add or clear handlers meanwhile.
  void click();

 private:
  std::vector<std::function<void()>> clicks_;
};

}  // namespace engine
