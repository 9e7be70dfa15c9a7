#include "engine/physics/shift_in_world.h"

#include "engine/scene_object.h"

namespace engine {

void shift_in_world(SceneObject& object, const glm::vec3& shift) {
  glm::vec3 local_shift = shift;
  if (const SceneObject* parent = object.parent()) {
    const WorldPlacement& at = parent->placement();
    local_shift = glm::inverse(at.rotation) * shift;
    for (int i = 0; i < 3; ++i) {
      // Under a parent flattened to scale 0 along an axis nothing moves along it.
      local_shift[i] = at.scale[i] != 0.0f ? local_shift[i] / at.scale[i] : 0.0f;
    }
  }
  object.set_local_position(object.local_position() + local_shift);
}

}  // namespace engine
