#pragma once
// Where a UI element lies on the screen. Every element has a local space whose origin is its
// pivot; a frame maps that space to screen pixels (origin bottom-left) and holds the element's
// rectangle in it. Frames are resolved from the root canvas down, uncached: game code moves
// anchors every frame, and a resolution costs one step per level of the hierarchy.
#include <glm/vec2.hpp>

namespace engine {

class SceneObject;
class World;

struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

struct UiFrame {
  glm::vec2 origin{0.0f};  // screen pixels of the local origin (the pivot)
  glm::vec2 scale{1.0f};   // screen pixels per local unit, per axis
  glm::vec2 local_min{0.0f};
  glm::vec2 local_max{0.0f};

  glm::vec2 to_screen(glm::vec2 local) const { return origin + scale * local; }
  glm::vec2 local_size() const { return local_max - local_min; }
  // The rectangle in screen pixels; a negative scale flips it, min stays below max.
  ScreenRect screen_rect() const;
};

// The screen size the platform reports through the Input system (1280 x 720 without one).
glm::vec2 screen_size(const World& world);

// The whole screen as a frame with scale pixels per unit; local (0, 0) is the bottom-left corner.
UiFrame screen_frame(glm::vec2 screen, float scale);

// The frame of object inside its parent's frame. An object without a UiRect fills its parent.
UiFrame child_frame(const UiFrame& parent, const SceneObject& object);

// The frame of object through its parent chain: from its root canvas if it has one, otherwise
// from the screen at one pixel per unit (templates and objects outside any canvas).
UiFrame resolve_frame(const SceneObject& object);
// The frame object is laid out in: its parent's, or the screen's at one pixel per unit.
UiFrame parent_frame(const SceneObject& object);

}  // namespace engine
