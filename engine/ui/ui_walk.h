#pragma once
// A walk over every UI element that draws, back to front, with what each inherits from the
// elements over it. Drawing follows the walk; input takes the last element hit.
// Order: root canvases by sort order (equal orders oldest first), then each canvas tree depth
// first, a parent before its children and children in order, so later siblings lie on top.
// Inactive objects and everything under a disabled canvas are left out.
#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class World;

struct UiNode {
  const SceneObject* object = nullptr;
  UiFrame frame;
  float opacity = 1.0f;      // product of the opacities of the enabled groups over it
  bool blocks_input = true;  // every enabled group over it blocks input
};

// Root canvases that draw, in draw order, into canvases (emptied first).
void drawing_canvases(const World& world, std::vector<const Canvas*>& canvases);

// The node of object placed at frame, under above; its own group joins what it inherits.
UiNode ui_node_under(const UiNode& above, const SceneObject& object, const UiFrame& frame);
// The node of a root canvas covering the screen.
UiNode ui_canvas_node(const World& world, const Canvas& canvas);

// visit(const UiNode&) for every node of the tree under node, node first. A template, so that
// the visit of each element is a plain call.
template <class Visit>
void walk_ui_tree(const UiNode& node, Visit& visit) {
  visit(node);
  for (const SceneObject* child : node.object->children()) {
    if (!child->active_self() || child->pending_removal()) continue;
    const Canvas* nested = child->get<Canvas>();
    if (nested && !nested->enabled()) continue;
    walk_ui_tree(ui_node_under(node, *child, child_frame(node.frame, *child)), visit);
  }
}

template <class Visit>
void walk_ui(const World& world, Visit&& visit) {
  std::vector<const Canvas*> canvases;
  drawing_canvases(world, canvases);
  for (const Canvas* canvas : canvases) walk_ui_tree(ui_canvas_node(world, *canvas), visit);
}

}  // namespace engine
