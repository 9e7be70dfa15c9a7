/*
 * Registers canvases with the world's render lists and works out their scale. Attaching and
 * detaching also count as layout changes, which makes kept parent frames check their chain of
 * parents again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/same_bits.h"
#include "engine/scene_object.h"
#include "engine/ui/kept_parent_frame.h"
#include "engine/world.h"

namespace engine {

void Canvas::reflect(FieldVisitor& fields) {
  fields.field("reference_resolution", reference_resolution);
  fields.field("match", match);
  fields.field("sort_order", sort_order);
}

void Canvas::on_attach() {
  world().render_lists().canvases.add(*this);
  layout_parts_changed();
}
void Canvas::on_detach() {
  world().render_lists().canvases.remove(*this);
  layout_parts_changed();
}

// Sizes of zero or less give 1, which also keeps them out of the logarithms.
float Canvas::scale_factor(glm::vec2 screen) const {
  if (reference_resolution.x <= 0.0f || reference_resolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
    return 1.0f;
  }
  // The inputs are public fields that can change without notice, so they are compared on each
  // call.
  if (kept_.made && same_bits(kept_.screen, screen) && same_bits(kept_.reference_resolution, reference_resolution) &&
      same_bits(kept_.match, match)) {
    return kept_.scale;
  }
  // Blend in log space, so a window twice as wide and half as high at match 0.5 keeps scale 1.
  const float by_width = std::log2(screen.x / reference_resolution.x);
  // At 2560x720 against 1280x720 the logarithms are 1 and 0; match 0.5 blends them to 0.5, a scale
  // of about 1.41.
  const float by_height = std::log2(screen.y / reference_resolution.y);
  const float blend = std::clamp(match, 0.0f, 1.0f);
  kept_ = {screen, reference_resolution, match, std::exp2(by_width + (by_height - by_width) * blend), true};
  return kept_.scale;
}

// The search starts at the parent, so this canvas does not find itself.
bool Canvas::is_root() const {
  const SceneObject* parent = object().parent();
  return !parent || !parent->get_in_parents<Canvas>();
}

}  // namespace engine
