#pragma once
// An object's world position, rotation and scale in one walk up its parents (its own getters
// walk once each). The physics step needs all three for every volume and body at every step.
// Like SceneObject::lossy_scale(), it treats each parent as position, rotation and scale, so
// the skew that a non-uniform scale above a turned child would give is left out.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

struct WorldPlacement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

WorldPlacement world_placement(const SceneObject& object);

// Moves the object by a world-space shift, whatever its parents' placement.
void shift_in_world(SceneObject& object, const glm::vec3& shift);

}  // namespace engine
