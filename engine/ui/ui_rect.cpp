#include "engine/ui/ui_rect.h"

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scrollbar.h"

namespace engine {

void UiRect::reflect(FieldVisitor& fields) {
  fields.field("anchor_min", anchor_min);
  fields.field("anchor_max", anchor_max);
  fields.field("pivot", pivot);
  fields.field("size", size);
  fields.field("anchored_position", anchored_position);
  fields.field("scale", scale);
}

void UiRect::on_attach() {
  layout_parts_changed();
  // Copies and loads attach a scrollbar before its children: the bar places its handle now.
  for (const SceneObject* at = object().parent(); at; at = at->parent()) {
    const Scrollbar* bar = at->get<Scrollbar>();
    if (bar && bar->handle() == &object()) bar->place_handle();
  }
}

void UiRect::on_detach() { layout_parts_changed(); }

ScreenRect UiRect::screen_rect() const { return resolve_frame(object()).screen_rect(); }

glm::vec2 UiRect::screen_position() const { return resolve_frame(object()).origin; }

void UiRect::set_screen_position(glm::vec2 screen_pixels) {
  const Canvas* canvas = object().get<Canvas>();
  if (canvas && canvas->is_root()) return;  // a root canvas covers the screen; it has no place to move
  const UiFrame outer = parent_frame_.of(object());
  const glm::vec2 now = child_frame(outer, object()).origin;
  for (int axis = 0; axis < 2; ++axis) {
    if (outer.scale[axis] == 0.0f) continue;  // a parent flattened to nothing: no offset reaches it
    anchored_position[axis] += (screen_pixels[axis] - now[axis]) / outer.scale[axis];
  }
}

void set_parent_keeping_screen_position(SceneObject& object, SceneObject* parent) {
  UiRect* rect = object.get<UiRect>();
  if (!rect) {
    object.set_parent(parent);
    return;
  }
  const glm::vec2 place = rect->screen_position();
  object.set_parent(parent, false);
  rect->set_screen_position(place);
}

}  // namespace engine
