/*
 * Exposes the volume's shape and sizes as data fields, and enrols the volume with the world's
 * ContactSystem while attached; without such a system both hooks do nothing.
 */
#include "engine/physics/trigger_volume.h"

#include "engine/enum_names.h"
#include "engine/physics/contact_system.h"

namespace engine {
namespace {

// A new VolumeShape needs a row here and a larger count, since reflect goes through this table.
constexpr EnumNames<VolumeShape, 3> kShapeNames{{
    {VolumeShape::Box, "Box"},
    {VolumeShape::Sphere, "Sphere"},
    {VolumeShape::Capsule, "Capsule"},
}};

}  // namespace

void TriggerVolume::reflect(FieldVisitor& fields) {
  enum_field(fields, "shape", kShapeNames, shape);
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
