#pragma once
// A world with the Input and UI event systems and helpers that lay out UI elements in it.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace engine::testing {

class UiTestWorld {
 public:
  explicit UiTestWorld(glm::vec2 screen = {1280.0f, 720.0f}) : scope_(world) {
    auto input_system = std::make_unique<Input>(screen.x, screen.y);
    input = input_system.get();
    world.add_system(std::move(input_system));
    world.add_system(std::make_unique<EventSystem>());
  }

  // A root canvas made for 1280 x 720.
  SceneObject& canvas(std::string name, int sort_order = 0, float match = 0.5f) {
    SceneObject& object = world.create_object(std::move(name));
    Canvas& canvas = object.add<Canvas>();
    canvas.sort_order = sort_order;
    canvas.match = match;
    return object;
  }

  // An element pinned to its parent's bottom-left corner, covering [min, min + size] of it.
  SceneObject& element(std::string name, SceneObject& parent, glm::vec2 min, glm::vec2 size) {
    SceneObject& object = world.create_object(std::move(name), &parent);
    UiRect& rect = object.add<UiRect>();
    rect.anchor_min = rect.anchor_max = rect.pivot = glm::vec2(0.0f);
    rect.anchored_position = min;
    rect.size = size;
    return object;
  }

  // An element as above with an image that takes presses.
  SceneObject& image(std::string name, SceneObject& parent, glm::vec2 min, glm::vec2 size) {
    SceneObject& object = element(std::move(name), parent, min, size);
    object.add<Image>();
    return object;
  }

  void step() { world.step(1.0f / 60.0f); }
  void press(glm::vec2 at) {
    input->pointer_down(at);
    step();
  }
  void release(glm::vec2 at) {
    input->pointer_move(at);
    input->pointer_up();
    step();
  }
  void tap(glm::vec2 at) {
    press(at);
    release(at);
  }

  World world;
  Input* input = nullptr;

 private:
  WorldScope scope_;
};

}  // namespace engine::testing
