/*
 * Supplies the steps of the UI walk: it picks the root canvases that draw and sorts them, and
 * makes each node by copying the one above and folding in the element's own group.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/ui/ui_group.h"
#include "engine/world.h"

namespace engine {

UiNode ui_node_under(const UiNode& above, const SceneObject& object, const UiFrame& frame) {
  UiNode node = above;
  node.object = &object;
  node.frame = frame;
  if (const UiGroup* group = object.get<UiGroup>(); group && group->enabled()) {
    // Opacity multiplies down the tree, so 0.5 under 0.5 gives 0.25. Input blocking only narrows:
    // once one enabled group lets input through, no group below can turn it back on.
    node.opacity *= group->opacity();
    node.blocks_input = node.blocks_input && group->blocks_input;
  }
  return node;
}

UiNode ui_canvas_node(const World& world, const Canvas& canvas) {
  const glm::vec2 screen = screen_size(world);
  // Starts from the default node, so a group on the canvas object itself counts too.
  return ui_node_under(UiNode{}, canvas.object(), screen_frame(screen, canvas.scale_factor(screen)));
}

void drawing_canvases(const World& world, std::vector<const Canvas*>& canvases) {
  canvases.clear();
  for (const Canvas* canvas : world.render_lists().canvases.items()) {
    if (!canvas || !canvas->enabled()) continue;
    const SceneObject& object = canvas->object();
    if (!object.active_in_hierarchy() || object.pending_removal()) continue;
    // An object is drawn by its first canvas, the one its lookups find.
    if (object.get<Canvas>() == canvas && canvas->is_root()) canvases.push_back(canvas);
  }
  // Equal sort orders draw the oldest object first.
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sort_order != b->sort_order) return a->sort_order < b->sort_order;
    return a->object().creation_order() < b->object().creation_order();
  });
}

}  // namespace engine
