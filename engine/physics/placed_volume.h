#pragma once
// A trigger volume placed in the world: an oriented box, or a capsule (a segment with a
// radius; a sphere is a capsule whose segment is a point), with its world-aligned bounds.
#include <array>

#include <glm/vec3.hpp>

namespace engine {

class SceneObject;
class TriggerVolume;

struct PlacedBox {
  glm::vec3 center{0.0f};
  std::array<glm::vec3, 3> axes{};  // unit vectors along the box's x, y and z
  glm::vec3 half_size{0.0f};        // half the edge length along each axis
};

struct PlacedCapsule {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.0f;
};

struct PlacedVolume {
  bool is_box = true;
  PlacedBox box;          // when is_box
  PlacedCapsule capsule;  // otherwise
  glm::vec3 min{0.0f};    // world-aligned bounds
  glm::vec3 max{0.0f};
};

// What placing a volume reads from the volume itself; with its object's placement, all it reads.
struct VolumeSettings {
  int shape = 0;
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  float radius = 0.0f;
  float height = 0.0f;
  int direction = 0;
  friend bool operator==(const VolumeSettings&, const VolumeSettings&) = default;
};

VolumeSettings volume_settings(const TriggerVolume& volume);

// Places the volume by its object's world position, rotation and scale. Scale is taken per
// axis of the object, as SceneObject::lossy_scale() does; a sphere takes its largest axis, a
// capsule's radius the larger of the two axes across it.
PlacedVolume place_volume(const TriggerVolume& volume, const SceneObject& object);

}  // namespace engine
