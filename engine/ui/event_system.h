#pragma once
// Turns the primary pointer into presses and releases on UI elements, between frames (in
// frame_begin, before start and frame steps), from the events the Input system queued:
//   Down  - the element under the pointer (see ui_hit_test.h) is pressed: the nearest
//           PointerHandlers on it or its parents runs its down handlers
//   Up    - that same PointerHandlers runs its up handlers, wherever the element has moved; the
//           nearest Button over the pressed element clicks if the release lands on it too and
//           it reacts
//   Click - scripted "click Name": the button on the active object of that name clicks if it
//           reacts; a missing, inactive or non-reacting one does nothing but log one line the
//           first time that name misses
// Move events change nothing here: code that follows the finger reads Input's pointer.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/object_id.h"
#include "engine/world_system.h"

namespace engine {

class Button;
class SceneObject;

class EventSystem : public WorldSystem {
 public:
  void frame_begin(World& world) override;

 private:
  void press(World& world, glm::vec2 position);
  void release(World& world, glm::vec2 position);
  void scripted_click(World& world, std::string_view name);

  ObjectId pressed_handlers_;  // the object whose PointerHandlers got the down
  ObjectId pressed_button_;    // the object whose Button may click on release
};

}  // namespace engine
