#pragma once
// Moving an object by a world-space shift, whatever its parents' placement: how rigid bodies move.
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

void shift_in_world(SceneObject& object, const glm::vec3& shift);

}  // namespace engine
