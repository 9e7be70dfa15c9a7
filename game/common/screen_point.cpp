/*
 * Projects an object's world position through the stage camera into screen pixels, measured
 * against the screen size of the object's own world.
 */
#include "game/common/screen_point.h"

#include "engine/render/camera.h"
#include "engine/scene_object.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/stage/ST_Manager.h"

namespace game {

std::optional<glm::vec2> screen_point(const engine::SceneObject& object) {
  const engine::SceneObject* camera_object = resolved(ST_Manager::MainCamera);
  // The Camera is looked for with get_in_children, so it need not sit on the held object itself.
  const auto* camera = camera_object ? camera_object->get_in_children<engine::Camera>() : nullptr;
  if (!camera) return std::nullopt;
  const glm::vec2 screen = engine::screen_size(object.world());
  return glm::vec2(engine::world_to_screen(*camera, object.position(), screen.x, screen.y));
}

}  // namespace game
