/*
 * Flattens trees of object nodes into a list with world matrices and measures contact volumes.
 * place() goes depth first and hands each child its parent's path, index, matrix and active state.
 * volume_bounds and inside_volume share half_extent: the first carries the extent into the world,
 * the second compares in the object's own space. The list points at the nodes without copying
 * them, so the tree must outlive it.
 */
#include "tools/contentcheck/placed_objects.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/trigger_volume.h"
#include "engine/scene_object.h"

namespace content_check {

namespace {

// The matrix scales a point first, then turns it, then moves it, the reverse of the order in which
// the calls are written.
glm::mat4 local_matrix(const engine::ObjectNode& node) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), node.position);
  local *= glm::mat4_cast(engine::quat_from_euler(node.rotation));
  return glm::scale(local, node.scale);
}

void place(const engine::ObjectNode& node, const std::string& parent_path, int parent, const glm::mat4& parent_world,
           bool inside_template, bool parent_active, std::vector<PlacedObject>& out) {
  const int index = static_cast<int>(out.size());
  out.push_back({&node, parent_path.empty() ? node.name : parent_path + "/" + node.name,
                 parent_world * local_matrix(node), parent, inside_template, parent_active && node.active});
  // A copy, because the recursion appends to the same vector: a reference to its last element
  // could dangle once a child is added.
  const PlacedObject placed = out.back();
  const bool children_inside = inside_template || node.placed_template != nullptr;
  for (const engine::ObjectNode& child : node.body().children) {
    place(child, placed.path, index, placed.world, children_inside, placed.active_in_hierarchy, out);
  }
}

// The volume's extent along each of the object's own axes, around its centre.
glm::vec3 half_extent(const engine::TriggerVolume& volume) {
  switch (volume.shape) {
    case engine::VolumeShape::Box:
      return volume.size / 2.0f;
    case engine::VolumeShape::Sphere:
      return glm::vec3(volume.radius);
    case engine::VolumeShape::Capsule: {
      glm::vec3 half(volume.radius);
      // Half the height along the capsule's axis, but not less than the radius. Radius 1, height 5
      // and direction 1 give (1, 2.5, 1); with height 1 all three are 1.
      half[std::clamp(volume.direction, 0, 2)] = std::max(volume.radius, volume.height / 2.0f);
      return half;
    }
  }
  return volume.size / 2.0f;
}

}  // namespace

std::vector<PlacedObject> place_objects(const std::vector<engine::ObjectNode>& roots) {
  std::vector<PlacedObject> out;
  for (const engine::ObjectNode& root : roots) place(root, "", -1, glm::mat4(1.0f), false, true, out);
  return out;
}

std::vector<PlacedObject> place_objects(const engine::ObjectNode& root) {
  std::vector<PlacedObject> out;
  place(root, "", -1, glm::mat4(1.0f), false, true, out);
  return out;
}

std::optional<Bounds> volume_bounds(const PlacedObject& object) {
  const auto* volume = component_of<engine::TriggerVolume>(*object.node);
  if (!volume) return std::nullopt;
  const glm::vec3 half = half_extent(*volume);
  // The bounds start inside out, so the first corner replaces both ends.
  Bounds bounds{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of the counter pick the signs: corner 5 is (+, -, +). All eight are
    // needed because a turn can make any of them the outermost.
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
    const glm::vec3 at = glm::vec3(object.world * glm::vec4(volume->center + sign * half, 1.0f));
    bounds.min = glm::min(bounds.min, at);
    bounds.max = glm::max(bounds.max, at);
  }
  return bounds;
}

bool inside_volume(const engine::ObjectNode& node, glm::vec3 local_point) {
  const auto* volume = component_of<engine::TriggerVolume>(node);
  if (!volume) return false;
  const glm::vec3 from_centre = local_point - volume->center;
  if (volume->shape == engine::VolumeShape::Sphere) return glm::length(from_centre) < volume->radius;
  const glm::vec3 half = half_extent(*volume);
  // A point on the surface counts as outside. A capsule is judged by the box around it.
  return glm::all(glm::lessThan(glm::abs(from_centre), half));
}

}  // namespace content_check
