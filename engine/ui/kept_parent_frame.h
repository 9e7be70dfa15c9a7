#pragma once
// The frame an element is laid out in (parent_frame), kept between calls with what it was worked
// out from: the screen size and, for each object up the parent chain, the object, its canvas's
// scaling settings and its rectangle's layout. Asked again, it walks the chain comparing those,
// bit for bit, and lays the chain out again only when one differs. The canvases and rectangles
// themselves are kept by address, good while none has been added or removed anywhere since (a
// count of those changes tells; after one, the chain's parts are looked up once to check them),
// so the walk mostly looks no component up: an element moved every frame under a chain that
// stays put (a floating health bar under the stage canvas) pays a few comparisons per level
// instead of a layout step, with the same floats.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object_id.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class SceneObject;
class UiRect;

// Canvases and rectangles call this as they join or leave a live object.
void layout_parts_changed();

class KeptParentFrame {
 public:
  KeptParentFrame() = default;
  // A copy (an element instantiated from another) works its frame out anew under its own parents.
  KeptParentFrame(const KeptParentFrame&) {}
  KeptParentFrame& operator=(const KeptParentFrame&) {
    made_ = false;
    return *this;
  }

  UiFrame of(const SceneObject& object);

 private:
  // What one object of the chain adds to the layout, and where it was read from.
  struct Link {
    ObjectId object;
    const Canvas* canvas = nullptr;
    glm::vec2 reference_resolution{0.0f};
    float match = 0.0f;
    const UiRect* rect = nullptr;
    glm::vec2 anchor_min{0.0f};
    glm::vec2 anchor_max{0.0f};
    glm::vec2 pivot{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 anchored_position{0.0f};
    glm::vec3 scale{0.0f};
  };

  static Link link_of(const SceneObject& object);
  static bool link_holds(const Link& link);
  // Whether each object of the chain still carries the canvas and rectangle kept for it.
  bool same_parts(const SceneObject& object);
  // Whether the screen and every kept value are as they were; the parts must be the same.
  bool still_holds(const SceneObject& object, glm::vec2 screen) const;

  std::vector<Link> chain_;  // the parent first, the root last
  std::uint64_t parts_changes_ = 0;
  glm::vec2 screen_{0.0f};
  UiFrame frame_;
  bool made_ = false;
};

}  // namespace engine
