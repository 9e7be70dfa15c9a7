#pragma once
// A trigger volume placed in the world: an oriented box, or a capsule (a segment with a
// radius; a sphere is a capsule whose segment is a point), with its world-aligned bounds.
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;
class TriggerVolume;
struct WorldPlacement;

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

// The part of a placed volume that the volume's settings and its object's world rotation and
// scale decide, ready to be put at any position. An object that only moves (a flying shot)
// keeps it, and placing it again costs a few additions, with the same floats as placing anew.
struct TurnedVolume {
  VolumeSettings settings;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 offset{0.0f};        // from the object's position to the volume's centre
  PlacedBox box;                 // when a box: its centre left at the origin
  glm::vec3 extent{0.0f};        // a box's half reach along each world axis
  glm::vec3 half_segment{0.0f};  // a capsule's: from its centre to each end of its segment
  float radius = 0.0f;           // a sphere's or capsule's

  // Whether it was turned from exactly these (bit for bit) settings, rotation and scale.
  bool turned_from(const VolumeSettings& settings_now, const WorldPlacement& at) const;
};

TurnedVolume turn_volume(const VolumeSettings& settings, const WorldPlacement& at);
PlacedVolume place_turned(const TurnedVolume& turned, const glm::vec3& position);
// Moves a volume placed from that turn to a new position, writing only what the position
// decides: the same floats as placing it there anew.
void move_turned(const TurnedVolume& turned, const glm::vec3& position, PlacedVolume& placed);

// Places the volume by its object's world position, rotation and scale. Scale is taken per
// axis of the object, as SceneObject::lossy_scale() does; a sphere takes its largest axis, a
// capsule's radius the larger of the two axes across it.
PlacedVolume place_volume(const TriggerVolume& volume, const SceneObject& object);

}  // namespace engine
