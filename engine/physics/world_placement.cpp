#include "engine/physics/world_placement.h"

#include "engine/scene_object.h"

namespace engine {

WorldPlacement world_placement(const SceneObject& object) {
  // Holders are mostly unturned: spare them the trigonometry.
  const glm::vec3& euler = object.local_euler();
  const glm::quat local_rotation = euler == glm::vec3(0.0f) ? glm::quat(1, 0, 0, 0) : quat_from_euler(euler);
  if (!object.parent()) return {object.local_position(), local_rotation, object.local_scale()};
  const WorldPlacement parent = world_placement(*object.parent());
  return {parent.position + parent.rotation * (parent.scale * object.local_position()),
          parent.rotation * local_rotation, parent.scale * object.local_scale()};
}

void shift_in_world(SceneObject& object, const glm::vec3& shift) {
  glm::vec3 local_shift = shift;
  if (const SceneObject* parent = object.parent()) {
    const WorldPlacement at = world_placement(*parent);
    local_shift = glm::inverse(at.rotation) * shift;
    for (int i = 0; i < 3; ++i) {
      // Under a parent flattened to scale 0 along an axis nothing moves along it.
      local_shift[i] = at.scale[i] != 0.0f ? local_shift[i] / at.scale[i] : 0.0f;
    }
  }
  object.set_local_position(object.local_position() + local_shift);
}

}  // namespace engine
