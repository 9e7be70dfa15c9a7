/*
 * Decides whether a button takes clicks from its own state first, then from the groups and
 * canvases above it.
 */
#include "engine/ui/button.h"

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"

namespace engine {

void Button::reflect(FieldVisitor& fields) { fields.field("interactable", interactable); }

bool Button::reacts() const {
  if (!enabled() || !interactable || !object().active_in_hierarchy() || object().pending_removal()) {
    return false;
  }
  // Starts at the button's own object, so a group or canvas there counts too; a disabled group
  // blocks nothing.
  for (const SceneObject* at = &object(); at; at = at->parent()) {
    const UiGroup* group = at->get<UiGroup>();
    if (group && group->enabled() && !group->interactable) return false;
    const Canvas* canvas = at->get<Canvas>();
    if (canvas && !canvas->enabled()) return false;
  }
  return true;
}

}  // namespace engine
