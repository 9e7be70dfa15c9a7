#pragma once
// Where a scene object shows on the screen: its world position projected through the stage's
// main camera (ST_Manager::MainCamera), in pixels from the bottom-left corner. Pop-ups over
// enemies, pickups and the soldier are placed there.
#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace game {

// None when the stage has no camera.
std::optional<glm::vec2> screen_point(const engine::SceneObject& object);

}  // namespace game
