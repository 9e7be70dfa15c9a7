#pragma once
// A trigger volume: the shape with which its object touches other objects. The shape sits in
// the object's own space, so the object's world position, rotation and scale place and size it.
// Every volume is a trigger: touching delivers contacts (contact_system.h) and never pushes.
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"

namespace engine {

enum class VolumeShape { Box, Sphere, Capsule };

class TriggerVolume : public ComponentOf<TriggerVolume> {
 public:
  VolumeShape shape = VolumeShape::Box;
  glm::vec3 center{0.0f};  // in the object's space
  glm::vec3 size{1.0f};    // box: edge lengths along the object's x, y and z
  float radius = 0.5f;     // sphere and capsule
  float height = 2.0f;     // capsule: from end to end, round caps included
  int direction = 1;       // capsule: the axis it lies along, 0 = x, 1 = y, 2 = z

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

 private:
  friend class RegisteredList<TriggerVolume>;
  std::size_t list_index_ = kNotListed;
};

}  // namespace engine
