#pragma once
// Registers the physics components under the names data files use: "TriggerVolume" and
// "RigidBody".
namespace engine {

class ComponentRegistry;

void register_physics_components(ComponentRegistry& registry);

}  // namespace engine
