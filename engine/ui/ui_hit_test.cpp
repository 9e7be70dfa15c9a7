#include "engine/ui/ui_hit_test.h"

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace engine {

SceneObject* ui_element_at(const World& world, glm::vec2 screen_point) {
  ObjectId topmost;
  walk_ui(world, [&](const UiNode& node) {
    if (!node.blocks_input) return;
    const Image* image = node.object->get<Image>();
    if (!image || !image->enabled() || !image->accepts_pointer) return;
    // The walk goes back to front: a later hit lies on top of an earlier one.
    if (node.frame.screen_rect().contains(screen_point)) topmost = node.object->id();
  });
  return world.resolve(topmost);
}

}  // namespace engine
