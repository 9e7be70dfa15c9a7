#pragma once
// A walk over every UI element that draws, back to front, with what each inherits from the
// elements over it. Drawing follows the walk; input takes the last element hit.
// Order: root canvases by sort order (equal orders oldest first), then each canvas tree depth
// first, a parent before its children and children in order, so later siblings lie on top.
// Inactive objects and everything under a disabled canvas are left out.
#include <functional>
#include <vector>

#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class SceneObject;
class World;

struct UiNode {
  const SceneObject* object = nullptr;
  UiFrame frame;
  float opacity = 1.0f;      // product of the opacities of the enabled groups over it
  bool blocks_input = true;  // every enabled group over it blocks input
};

// Root canvases that draw, in draw order.
std::vector<const Canvas*> drawing_canvases(const World& world);

void walk_ui(const World& world, const std::function<void(const UiNode&)>& visit);

}  // namespace engine
