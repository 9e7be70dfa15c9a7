/*
 * Turns a volume's local shape into world-space geometry in two stages: turn_volume works out what
 * depends on settings, rotation and scale, and move_turned adds the position and the bounds.
 * place_turned sets the shape kind and the fixed parts before it calls move_turned, which relies
 * on them. place_volume runs both stages at once; a caller that keeps a TurnedVolume can test it
 * with turned_from and then only move it.
 */
#include "engine/physics/placed_volume.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/trigger_volume.h"
#include "engine/same_bits.h"
#include "engine/scene_object.h"

namespace engine {
namespace {

bool is_shape(const VolumeSettings& settings, VolumeShape shape) { return settings.shape == static_cast<int>(shape); }

void turn_box(TurnedVolume& turned) {
  const glm::mat3 rotation = glm::mat3_cast(turned.rotation);
  PlacedBox& box = turned.box;
  for (int i = 0; i < 3; ++i) box.axes[i] = rotation[i];
  box.half_size = glm::abs(turned.settings.size * turned.scale) * 0.5f;
  // Sums each axis's reach along the world axes, so extent must start at zero. Half size (2, 1, 1)
  // turned 45 degrees about z reaches 0.707 * 2 + 0.707 * 1 = 2.12 along both x and y.
  for (int i = 0; i < 3; ++i) turned.extent += glm::abs(box.axes[i]) * box.half_size[i];
}

void turn_capsule(TurnedVolume& turned) {
  const VolumeSettings& settings = turned.settings;
  const glm::vec3 scale = glm::abs(turned.scale);
  if (is_shape(settings, VolumeShape::Sphere)) {
    turned.radius = std::abs(settings.radius) * std::max({scale.x, scale.y, scale.z});
    return;
  }
  const int along = std::clamp(settings.direction, 0, 2);
  // The remainders pick the two axes across the capsule: for along = 1 they are 2 and 0.
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  turned.radius = std::abs(settings.radius) * across;
  // The height includes the caps, so the radius comes off each half: height 2 and radius 0.5 at
  // scale 1 leave 0.5 on either side of the centre. A capsule no taller than it is wide gets 0 and
  // acts as a sphere.
  const float half_length = std::max(0.0f, std::abs(settings.height) * 0.5f * scale[along] - turned.radius);
  const glm::vec3 axis = glm::mat3_cast(turned.rotation)[along];
  turned.half_segment = axis * half_length;
}

}  // namespace

VolumeSettings volume_settings(const TriggerVolume& volume) {
  return {static_cast<int>(volume.shape), volume.center, volume.size, volume.radius, volume.height, volume.direction};
}

bool TurnedVolume::turned_from(const VolumeSettings& settings_now, const WorldPlacement& at) const {
  return same_bits(settings, settings_now) && same_bits(rotation, at.rotation) && same_bits(scale, at.scale);
}

TurnedVolume turn_volume(const VolumeSettings& settings, const WorldPlacement& at) {
  TurnedVolume turned;
  turned.settings = settings;
  turned.rotation = at.rotation;
  turned.scale = at.scale;
  // Scale comes before rotation because center is measured along the object's own axes.
  turned.offset = at.rotation * (at.scale * settings.center);
  if (is_shape(settings, VolumeShape::Box)) {
    turn_box(turned);
  } else {
    turn_capsule(turned);
  }
  return turned;
}

PlacedVolume place_turned(const TurnedVolume& turned, const glm::vec3& position) {
  PlacedVolume placed;
  placed.is_box = is_shape(turned.settings, VolumeShape::Box);
  if (placed.is_box) {
    placed.box = turned.box;
  } else {
    placed.capsule.radius = turned.radius;
  }
  move_turned(turned, position, placed);
  return placed;
}

void move_turned(const TurnedVolume& turned, const glm::vec3& position, PlacedVolume& placed) {
  const glm::vec3 center = position + turned.offset;
  if (placed.is_box) {
    placed.box.center = center;
    placed.min = center - turned.extent;
    placed.max = center + turned.extent;
    return;
  }
  PlacedCapsule& capsule = placed.capsule;
  if (is_shape(turned.settings, VolumeShape::Sphere)) {
    capsule.a = capsule.b = center;
  } else {
    capsule.a = center - turned.half_segment;
    capsule.b = center + turned.half_segment;
  }
  placed.min = glm::min(capsule.a, capsule.b) - glm::vec3(capsule.radius);
  placed.max = glm::max(capsule.a, capsule.b) + glm::vec3(capsule.radius);
}

PlacedVolume place_volume(const TriggerVolume& volume, const SceneObject& object) {
  const WorldPlacement& at = object.placement();
  return place_turned(turn_volume(volume_settings(volume), at), at.position);
}

}  // namespace engine
