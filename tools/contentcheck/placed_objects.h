#pragma once
// A scene or template file's objects as the engine will build them: each with its path, its
// world placement (every parent's position, turn and scale applied) and whether it lies inside
// a placed template. The checks read components through the typed look-up below.
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/resources/object_node.h"

namespace content_check {

struct PlacedObject {
  const engine::ObjectNode* node;
  std::string path;  // "EnemiesAndObstaclesHolder/Enemy_Gate (1)"
  glm::mat4 world;
  int parent;                // index in the list, -1 for a root
  bool inside_template;      // a part of a placed template (its file is checked on its own)
  bool active_in_hierarchy;  // the world's finds see it at creation

  glm::vec3 position() const { return glm::vec3(world[3]); }
};

// Every object under the roots, parents before their children, in file order.
std::vector<PlacedObject> place_objects(const std::vector<engine::ObjectNode>& roots);
// The same for one template tree.
std::vector<PlacedObject> place_objects(const engine::ObjectNode& root);

template <class T>
const T* component_of(const engine::ObjectNode& node) {
  for (const auto& component : node.body().components) {
    if (const auto* typed = dynamic_cast<const T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
int count_of(const engine::ObjectNode& node) {
  int count = 0;
  for (const auto& component : node.body().components) count += dynamic_cast<const T*>(component.get()) ? 1 : 0;
  return count;
}

// The world-axis bounds of an object's contact volume, or none when it has none.
struct Bounds {
  glm::vec3 min;
  glm::vec3 max;
};
std::optional<Bounds> volume_bounds(const PlacedObject& object);

// Whether a point given in an object's own space lies inside its contact volume.
bool inside_volume(const engine::ObjectNode& node, glm::vec3 local_point);

inline bool holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace content_check
