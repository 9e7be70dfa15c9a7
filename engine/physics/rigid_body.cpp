/*
 * Joins the world's ContactSystem on attach and leaves it on detach; where the world has none,
 * both hooks do nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/contact_system.h"

namespace engine {

void RigidBody::reflect(FieldVisitor& fields) { fields.field("velocity", velocity); }

void RigidBody::on_attach() {
  if (ContactSystem* system = ContactSystem::of(world())) system->add(*this);
}

void RigidBody::on_detach() {
  if (ContactSystem* system = ContactSystem::of(world())) system->remove(*this);
}

}  // namespace engine
