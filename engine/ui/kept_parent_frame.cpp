#include "engine/ui/kept_parent_frame.h"

#include "engine/same_bits.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// One count for every world: a change in one only makes the others' kept frames be worked out
// once more.
std::uint64_t parts_changes = 0;

}  // namespace

void layout_parts_changed() { ++parts_changes; }

UiFrame KeptParentFrame::of(const SceneObject& object) {
  // Templates' parts join no world, so their changes are not counted: nothing is kept for them.
  if (object.is_template()) return parent_frame(object);
  const glm::vec2 screen = screen_size(object.world());
  if (made_ && (parts_changes_ == parts_changes || same_parts(object)) && still_holds(object, screen)) return frame_;
  chain_.clear();
  for (const SceneObject* at = object.parent(); at; at = at->parent()) chain_.push_back(link_of(*at));
  parts_changes_ = parts_changes;
  screen_ = screen;
  frame_ = parent_frame(object);
  made_ = true;
  return frame_;
}

KeptParentFrame::Link KeptParentFrame::link_of(const SceneObject& object) {
  Link link;
  link.object = object.id();
  link.canvas = object.get<Canvas>();
  if (link.canvas) {
    link.reference_resolution = link.canvas->reference_resolution;
    link.match = link.canvas->match;
  }
  link.rect = object.get<UiRect>();
  if (link.rect) {
    link.anchor_min = link.rect->anchor_min;
    link.anchor_max = link.rect->anchor_max;
    link.pivot = link.rect->pivot;
    link.size = link.rect->size;
    link.anchored_position = link.rect->anchored_position;
    link.scale = link.rect->scale;
  }
  return link;
}

bool KeptParentFrame::link_holds(const Link& link) {
  const Canvas* canvas = link.canvas;
  if (canvas &&
      !(same_bits(canvas->reference_resolution, link.reference_resolution) && same_bits(canvas->match, link.match))) {
    return false;
  }
  const UiRect* rect = link.rect;
  return !rect ||
         (same_bits(rect->anchored_position, link.anchored_position) && same_bits(rect->anchor_min, link.anchor_min) &&
          same_bits(rect->anchor_max, link.anchor_max) && same_bits(rect->pivot, link.pivot) &&
          same_bits(rect->size, link.size) && same_bits(rect->scale, link.scale));
}

bool KeptParentFrame::same_parts(const SceneObject& object) {
  // Canvases and rectangles came or went somewhere: looked up again, each parent's must still be
  // the one kept (a kept address is only compared here, never followed).
  std::size_t depth = 0;
  for (const SceneObject* at = object.parent(); at; at = at->parent(), ++depth) {
    if (depth == chain_.size() || at->id() != chain_[depth].object || at->get<Canvas>() != chain_[depth].canvas ||
        at->get<UiRect>() != chain_[depth].rect) {
      return false;
    }
  }
  if (depth != chain_.size()) return false;
  parts_changes_ = parts_changes;
  return true;
}

bool KeptParentFrame::still_holds(const SceneObject& object, glm::vec2 screen) const {
  if (!same_bits(screen, screen_)) return false;
  std::size_t depth = 0;
  for (const SceneObject* at = object.parent(); at; at = at->parent(), ++depth) {
    if (depth == chain_.size() || at->id() != chain_[depth].object || !link_holds(chain_[depth])) return false;
  }
  return depth == chain_.size();
}

}  // namespace engine
