/*
 * Keeps a group's opacity within 0..1, clamping it in the setter and again after its fields are
 * reflected.
 */
#include "engine/ui/ui_group.h"

#include <algorithm>

namespace engine {

void UiGroup::set_opacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 1.0f); }

void UiGroup::reflect(FieldVisitor& fields) {
  fields.field("opacity", opacity_);
  fields.field("interactable", interactable);
  fields.field("blocks_input", blocks_input);
  set_opacity(opacity_);
}

}  // namespace engine
