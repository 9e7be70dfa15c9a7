#include "engine/physics/placed_volume.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/trigger_volume.h"
#include "engine/scene_object.h"

namespace engine {
namespace {

PlacedVolume placed_box(const TriggerVolume& volume, const WorldPlacement& at, const glm::vec3& center) {
  PlacedVolume placed;
  placed.is_box = true;
  PlacedBox& box = placed.box;
  box.center = center;
  const glm::mat3 rotation = glm::mat3_cast(at.rotation);
  for (int i = 0; i < 3; ++i) box.axes[i] = rotation[i];
  box.half_size = glm::abs(volume.size * at.scale) * 0.5f;
  glm::vec3 extent{0.0f};
  for (int i = 0; i < 3; ++i) extent += glm::abs(box.axes[i]) * box.half_size[i];
  placed.min = center - extent;
  placed.max = center + extent;
  return placed;
}

PlacedVolume placed_capsule(const TriggerVolume& volume, const WorldPlacement& at, const glm::vec3& center) {
  const glm::vec3 scale = glm::abs(at.scale);
  PlacedVolume placed;
  placed.is_box = false;
  PlacedCapsule& capsule = placed.capsule;
  if (volume.shape == VolumeShape::Sphere) {
    capsule.a = capsule.b = center;
    capsule.radius = std::abs(volume.radius) * std::max({scale.x, scale.y, scale.z});
  } else {
    const int along = std::clamp(volume.direction, 0, 2);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    capsule.radius = std::abs(volume.radius) * across;
    const float half_segment = std::max(0.0f, std::abs(volume.height) * 0.5f * scale[along] - capsule.radius);
    const glm::vec3 axis = glm::mat3_cast(at.rotation)[along];
    capsule.a = center - axis * half_segment;
    capsule.b = center + axis * half_segment;
  }
  placed.min = glm::min(capsule.a, capsule.b) - glm::vec3(capsule.radius);
  placed.max = glm::max(capsule.a, capsule.b) + glm::vec3(capsule.radius);
  return placed;
}

}  // namespace

VolumeSettings volume_settings(const TriggerVolume& volume) {
  return {static_cast<int>(volume.shape), volume.center, volume.size, volume.radius, volume.height, volume.direction};
}

PlacedVolume place_volume(const TriggerVolume& volume, const SceneObject& object) {
  const WorldPlacement& at = object.placement();
  const glm::vec3 center = at.position + at.rotation * (at.scale * volume.center);
  return volume.shape == VolumeShape::Box ? placed_box(volume, at, center) : placed_capsule(volume, at, center);
}

}  // namespace engine
