#pragma once
// Which UI element a press lands on: the topmost image that accepts the pointer and holds the
// point, among elements whose groups block input. Groups that let input through, inactive
// objects and disabled canvases take no presses; colour and opacity play no part.
#include <glm/vec2.hpp>

namespace engine {

class SceneObject;
class World;

// nullptr when the press reaches no UI element.
SceneObject* ui_element_at(const World& world, glm::vec2 screen_point);

}  // namespace engine
