#pragma once
// A rigid body moves its object by its velocity at every physics step. There is no gravity and
// no collision response: what it touches only reaches the behaviours as contacts.
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"

namespace engine {

class RigidBody : public ComponentOf<RigidBody> {
 public:
  glm::vec3 velocity{0.0f};  // world units per second

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

 private:
  friend class RegisteredList<RigidBody>;
  std::size_t list_index_ = kNotListed;
};

}  // namespace engine
