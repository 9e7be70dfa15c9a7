/*
 * Turns a scrollbar's size and value into the layout anchors of its handle. Both setters and
 * attaching end in place_handle, which does nothing until the path leads to an object with a
 * UiRect. Reflecting only clamps the two numbers and leaves the handle where it is.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Scrollbar::set_size(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  place_handle();
}

void Scrollbar::set_value(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  place_handle();
}

SceneObject* Scrollbar::handle() const { return attached() ? object().child(handle_path) : nullptr; }

void Scrollbar::reflect(FieldVisitor& fields) {
  fields.field("size", size_);
  fields.field("value", value_);
  fields.field("handle", handle_path);
  fields.field("vertical", vertical);
  size_ = std::clamp(size_, 0.0f, 1.0f);
  value_ = std::clamp(value_, 0.0f, 1.0f);
}

void Scrollbar::on_attach() { place_handle(); }

void Scrollbar::place_handle() const {
  const SceneObject* bar_handle = handle();
  UiRect* rect = bar_handle ? bar_handle->get<UiRect>() : nullptr;
  if (!rect) return;
  const int along = vertical ? 1 : 0;
  const int across = 1 - along;
  // The value shares out the room the handle leaves free: size 0.2 and value 0.5 give anchors 0.4
  // and 0.6.
  rect->anchor_min[along] = value_ * (1.0f - size_);
  rect->anchor_max[along] = rect->anchor_min[along] + size_;
  rect->anchor_min[across] = 0.0f;
  rect->anchor_max[across] = 1.0f;
}

}  // namespace engine
