/*
 * Drains the input system's queued pointer events in order and turns them into handler calls and
 * button clicks. A press remembers its targets by object id until the release, because the objects
 * may be gone by then. Scripted clicks go straight to a button by name and leave that press state
 * alone.
 */
#include "engine/ui/event_system.h"

#include <string>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/world.h"

namespace engine {
namespace {

// The nearest enabled component of type T on the element or its parents.
template <class T>
T* nearest(SceneObject* element) {
  // A disabled component does not stop the search: an enabled one further up is still found. A
  // null element gives null.
  for (SceneObject* at = element; at; at = at->parent()) {
    T* found = at->get<T>();
    if (found && found->enabled()) return found;
  }
  return nullptr;
}

ObjectId owner_id(const Component* component) { return component ? component->object().id() : ObjectId{}; }

}  // namespace

void EventSystem::frame_begin(World& world) {
  Input* input = world.system<Input>();
  if (!input) return;
  for (const PointerEvent& event : input->take_pointer_events()) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        press(world, event.position);
        break;
      case PointerEvent::Kind::Up:
        release(world, event.position);
        break;
      case PointerEvent::Kind::Click:
        scripted_click(world, event.target);
        break;
      case PointerEvent::Kind::Move:
        break;
    }
  }
}

void EventSystem::press(World& world, glm::vec2 position) {
  SceneObject* element = ui_element_at(world, position);
  PointerHandlers* handlers = nearest<PointerHandlers>(element);
  // Both ids are stored before the handlers run, since game code called there may change the
  // scene. A press on nothing stores empty ids, which replace those of an earlier press.
  pressed_handlers_ = owner_id(handlers);
  pressed_button_ = owner_id(nearest<Button>(element));
  if (handlers) handlers->press(position);
}

void EventSystem::release(World& world, glm::vec2 position) {
  const ObjectId handlers_owner = pressed_handlers_;
  const ObjectId button_owner = pressed_button_;
  // Cleared before any handler runs, so a second release without a new press does nothing.
  pressed_handlers_ = {};
  pressed_button_ = {};
  if (SceneObject* owner = world.resolve(handlers_owner)) {
    PointerHandlers* handlers = owner->get<PointerHandlers>();
    if (handlers) handlers->release(position);
  }
  // The hit test comes after the up handlers and sees whatever they moved or hid.
  if (!button_owner) return;
  Button* button = nearest<Button>(ui_element_at(world, position));
  // Compares the owning button, not the element: pressing a button's label and releasing on its
  // background still clicks.
  if (button && button->object().id() == button_owner && button->reacts()) button->click();
}

// No hit test is made, so a button covered by another element can still be clicked.
void EventSystem::scripted_click(World& world, std::string_view name) {
  SceneObject* object = world.find(name);
  Button* button = object ? object->get<Button>() : nullptr;
  if (button && button->reacts()) {
    button->click();
    return;
  }
  // A script clicking at the wrong time (or a misspelt name) would otherwise click nothing silently.
  std::string line = "Scripted click on \"";
  line.append(name).append(button ? "\": its button does not react now"
                                  : "\": no active object of that name has a button");
  // The key leaves out the reason, so a name that misses later for the other reason stays silent.
  log_once("scripted click: " + std::string(name), line);
}

}  // namespace engine
