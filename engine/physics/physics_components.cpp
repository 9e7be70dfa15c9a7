/*
 * Ties each physics component type to a string key, so a class can be renamed without touching its
 * key.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/resources/component_registry.h"

namespace engine {

void register_physics_components(ComponentRegistry& registry) {
  registry.add<TriggerVolume>("TriggerVolume");
  registry.add<RigidBody>("RigidBody");
}

}  // namespace engine
