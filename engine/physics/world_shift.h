#pragma once
// Moving objects by world-space shifts, whatever their parents' placement: how rigid bodies
// move. The bodies of a step mostly share a parent (the shots under their holder), so the
// inverse of the last parent's world rotation is kept while that rotation is bit for bit the
// same, and a shift is divided only along axes the parent scales.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

class WorldShift {
 public:
  void move(SceneObject& object, const glm::vec3& shift);

 private:
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat inverse_{1.0f, 0.0f, 0.0f, 0.0f};
  bool made_ = false;
};

}  // namespace engine
