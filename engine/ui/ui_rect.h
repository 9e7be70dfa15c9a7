#pragma once
// The layout rectangle of a UI element, relative to its parent's rectangle:
//   anchors    - fractions of the parent's rectangle (min and max corner); equal anchors pin
//                the element to a point, different ones stretch it with the parent
//   size       - canvas units added to the anchors' span (the whole size for pinned elements)
//   pivot      - the element's own point (fractions of its size) that its position places
//   position   - the pivot's offset from the anchors' reference point, in canvas units
//   scale      - multiplies the element and everything under it (z is kept, never used)
// UI elements are placed by this rectangle alone: the object's 3D transform does not move them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/ui/kept_parent_frame.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class UiRect : public ComponentOf<UiRect> {
 public:
  glm::vec2 anchor_min{0.5f};
  glm::vec2 anchor_max{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 size{100.0f};
  glm::vec2 anchored_position{0.0f};
  glm::vec3 scale{1.0f};

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

  // The rectangle in screen pixels, resolved now.
  ScreenRect screen_rect() const;
  // The pivot in screen pixels; setting it moves the anchored position to put the pivot there.
  glm::vec2 screen_position() const;
  void set_screen_position(glm::vec2 screen_pixels);

 private:
  // Elements placed on screen are mostly placed again and again under the same parents.
  KeptParentFrame parent_frame_;
};

// Moves object under parent keeping its pivot's place on screen (a UiRect's anchored position
// is relative to its parent, so a plain re-parent would move it). An object without a UiRect
// is re-parented keeping its world placement.
void set_parent_keeping_screen_position(SceneObject& object, SceneObject* parent);

}  // namespace engine
