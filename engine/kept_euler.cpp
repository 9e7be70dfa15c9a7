/*
 * Passes angles on to the object only when they, the parent's rotation or the object's local
 * angles differ from what the last passed-on call left.
 */
#include "engine/kept_euler.h"

#include "engine/same_bits.h"
#include "engine/scene_object.h"

namespace engine {

void KeptEuler::set_euler(SceneObject& object, const glm::vec3& euler) {
  const SceneObject* parent = object.parent();
  const glm::quat parent_rotation = parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (set_ && (parent != nullptr) == has_parent_ && same_bits(euler, euler_) &&
      same_bits(parent_rotation, parent_rotation_) && same_bits(object.local_euler(), local_euler_)) {
    return;
  }
  object.set_euler(euler);
  set_ = true;
  euler_ = euler;
  has_parent_ = parent != nullptr;
  parent_rotation_ = parent_rotation;
  // Read back after the turn, so another caller's change shows up next time.
  local_euler_ = object.local_euler();
}

}  // namespace engine
