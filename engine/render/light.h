#pragma once
// A directional light shining along its object's +z, plus the scene's ambient colour.
#include "engine/color.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"

namespace engine {

class DirectionalLight : public ComponentOf<DirectionalLight> {
 public:
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;
  Color ambient{0.45f, 0.45f, 0.5f, 1.0f};

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

 private:
  friend class RegisteredList<DirectionalLight>;
  std::size_t list_index_ = kNotListed;
};

}  // namespace engine
