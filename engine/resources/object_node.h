#pragma once
// An object tree as a data file describes it, checked and ready to build: each object's name,
// tag, active flag and local transform, its components with their settings applied (kept as
// prototypes and copied into every object built), and its children. A template placed in a
// scene keeps its own header but takes its components and children from the template.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace engine {

struct ObjectNode {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler angles in degrees
  glm::vec3 scale{1.0f};
  std::vector<std::unique_ptr<Component>> components;
  std::vector<ObjectNode> children;
  std::shared_ptr<const ObjectNode> placed_template;

  // Where the components and children come from: the placed template, or this node.
  const ObjectNode& body() const { return placed_template ? *placed_template : *this; }
};

// A scene file: the root objects of the scene, in file order.
struct SceneDescription {
  std::vector<ObjectNode> objects;
};

}  // namespace engine
