#include "engine/physics/world_shift.h"

#include "engine/same_bits.h"
#include "engine/scene_object.h"

namespace engine {

void WorldShift::move(SceneObject& object, const glm::vec3& shift) {
  glm::vec3 local_shift = shift;
  if (const SceneObject* parent = object.parent()) {
    const WorldPlacement& at = parent->placement();
    if (!made_ || !same_bits(rotation_, at.rotation)) {
      rotation_ = at.rotation;
      inverse_ = glm::inverse(at.rotation);
      made_ = true;
    }
    local_shift = inverse_ * shift;
    for (int i = 0; i < 3; ++i) {
      // Under a parent flattened to scale 0 along an axis nothing moves along it; a division by
      // exactly 1 would give the same float.
      if (at.scale[i] == 0.0f) {
        local_shift[i] = 0.0f;
      } else if (at.scale[i] != 1.0f) {
        local_shift[i] /= at.scale[i];
      }
    }
  }
  object.set_local_position(object.local_position() + local_shift);
}

}  // namespace engine
