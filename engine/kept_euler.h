#pragma once
// Sets an object's world Euler angles each frame, as SceneObject::set_euler does, but spares the
// trigonometry when it would come to the same: the same angles, bit for bit, under a parent
// turned the same way, and nothing else has turned the object since the last time. A
// gun aiming at a soldier who stands still from an enemy that stands still turns no more.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

class KeptEuler {
 public:
  void set_euler(SceneObject& object, const glm::vec3& euler);

 private:
  bool set_ = false;
  glm::vec3 euler_{0.0f};
  bool has_parent_ = false;
  glm::quat parent_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 local_euler_{0.0f};  // what the object's local angles came to
};

}  // namespace engine
