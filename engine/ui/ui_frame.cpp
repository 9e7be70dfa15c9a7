/*
 * Works out an element's frame by recursing to the root of its parent chain and applying one
 * child_frame step per level on the way back down. The chain starts from the whole screen at one
 * pixel per unit, until the first canvas met from the top restarts it at its own scale factor.
 * Nothing is kept between calls, so each answer reflects the current rectangles and screen size.
 */
#include "engine/ui/ui_frame.h"

#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Resolved {
  UiFrame frame;
  bool in_canvas = false;
};

// Top-down through the parents; the outermost canvas replaces whatever lies above it.
Resolved resolve(const SceneObject& object, glm::vec2 screen) {
  const SceneObject* parent = object.parent();
  const Resolved above = parent ? resolve(*parent, screen) : Resolved{screen_frame(screen, 1.0f), false};
  // Once inside a canvas, a nested one is laid out by its UiRect like any other element.
  if (!above.in_canvas) {
    if (const Canvas* canvas = object.get<Canvas>()) {
      return {screen_frame(screen, canvas->scale_factor(screen)), true};
    }
  }
  return {child_frame(above.frame, object), above.in_canvas};
}

}  // namespace

ScreenRect UiFrame::screen_rect() const {
  const glm::vec2 a = to_screen(local_min);
  const glm::vec2 b = to_screen(local_max);
  return {glm::min(a, b), glm::max(a, b)};
}

glm::vec2 screen_size(const World& world) {
  const Input* input = world.system<Input>();
  return input ? glm::vec2(input->screen_width(), input->screen_height()) : glm::vec2(1280.0f, 720.0f);
}

UiFrame screen_frame(glm::vec2 screen, float scale) {
  // Dividing by the scale keeps the frame covering the screen: 1920 pixels at scale 2 are 960
  // units.
  return {glm::vec2(0.0f), glm::vec2(scale), glm::vec2(0.0f), screen / scale};
}

UiFrame child_frame(const UiFrame& parent, const SceneObject& object) {
  const UiRect* rect = object.get<UiRect>();
  if (!rect) return parent;
  const glm::vec2 parent_size = parent.local_size();
  // Anchors are fractions from the parent's lower corner, which is local_min, since its local
  // origin is its pivot.
  const glm::vec2 anchor_low = parent.local_min + rect->anchor_min * parent_size;
  const glm::vec2 anchor_high = parent.local_min + rect->anchor_max * parent_size;
  // Size adds to the anchors' span: in a parent 200 wide, anchors 0.25 and 0.75 with size 20 give
  // 100 + 20 = 120.
  const glm::vec2 size = anchor_high - anchor_low + rect->size;
  const glm::vec2 reference = anchor_low + (anchor_high - anchor_low) * rect->pivot;
  UiFrame frame;
  // Mapped with the parent's scale alone, so the element's own scale grows it around its pivot
  // without moving it.
  frame.origin = parent.to_screen(reference + rect->anchored_position);
  frame.scale = parent.scale * glm::vec2(rect->scale);
  frame.local_min = -rect->pivot * size;
  frame.local_max = (glm::vec2(1.0f) - rect->pivot) * size;
  return frame;
}

UiFrame resolve_frame(const SceneObject& object) { return resolve(object, screen_size(object.world())).frame; }

UiFrame parent_frame(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  return parent ? resolve_frame(*parent) : screen_frame(screen_size(object.world()), 1.0f);
}

}  // namespace engine
