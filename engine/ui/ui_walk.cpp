#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"

namespace engine {
namespace {

// The node of object placed at frame, under above; its own group joins what it inherits.
UiNode enter(const UiNode& above, const SceneObject& object, const UiFrame& frame) {
  UiNode node = above;
  node.object = &object;
  node.frame = frame;
  if (const UiGroup* group = object.get<UiGroup>(); group && group->enabled()) {
    node.opacity *= group->opacity();
    node.blocks_input = node.blocks_input && group->blocks_input;
  }
  return node;
}

void walk_tree(const UiNode& node, const std::function<void(const UiNode&)>& visit) {
  visit(node);
  for (const SceneObject* child : node.object->children()) {
    if (!child->active_self() || child->pending_removal()) continue;
    const Canvas* nested = child->get<Canvas>();
    if (nested && !nested->enabled()) continue;
    walk_tree(enter(node, *child, child_frame(node.frame, *child)), visit);
  }
}

}  // namespace

std::vector<const Canvas*> drawing_canvases(const World& world) {
  std::vector<const Canvas*> canvases;
  for (const SceneObject* object : world.all_objects()) {
    if (!object->active_in_hierarchy() || object->pending_removal()) continue;
    const Canvas* canvas = object->get<Canvas>();
    if (canvas && canvas->enabled() && canvas->is_root()) canvases.push_back(canvas);
  }
  // all_objects lists the oldest first; a stable sort keeps that order within a sort order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  return canvases;
}

void walk_ui(const World& world, const std::function<void(const UiNode&)>& visit) {
  const glm::vec2 screen = screen_size(world);
  for (const Canvas* canvas : drawing_canvases(world)) {
    const UiFrame frame = screen_frame(screen, canvas->scale_factor(screen));
    walk_tree(enter(UiNode{}, canvas->object(), frame), visit);
  }
}

}  // namespace engine
