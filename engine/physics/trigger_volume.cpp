#include "engine/physics/trigger_volume.h"

#include <array>
#include <string>
#include <utility>

#include "engine/physics/contact_system.h"

namespace engine {
namespace {

constexpr std::array<std::pair<VolumeShape, const char*>, 3> kShapeNames{{
    {VolumeShape::Box, "Box"},
    {VolumeShape::Sphere, "Sphere"},
    {VolumeShape::Capsule, "Capsule"},
}};

}  // namespace

const char* volume_shape_name(VolumeShape shape) {
  for (const auto& [value, name] : kShapeNames) {
    if (value == shape) return name;
  }
  return "Box";
}

bool volume_shape_from_name(std::string_view name, VolumeShape& out) {
  for (const auto& [value, entry_name] : kShapeNames) {
    if (name == entry_name) {
      out = value;
      return true;
    }
  }
  return false;
}

void TriggerVolume::reflect(FieldVisitor& fields) {
  std::string shape_name = volume_shape_name(shape);
  fields.field("shape", shape_name);
  if (!volume_shape_from_name(shape_name, shape)) {
    fields.reject("shape", "unknown shape \"" + shape_name + "\" (Box, Sphere or Capsule)");
  }
  fields.field("center", center);
  fields.field("size", size);
  fields.field("radius", radius);
  fields.field("height", height);
  fields.field("direction", direction);
}

void TriggerVolume::on_attach() {
  if (ContactSystem* system = ContactSystem::of(world())) system->add(*this);
}

void TriggerVolume::on_detach() {
  if (ContactSystem* system = ContactSystem::of(world())) system->remove(*this);
}

}  // namespace engine
