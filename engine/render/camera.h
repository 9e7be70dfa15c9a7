#pragma once
// A camera on a scene object. It looks along the object's +z with +y up; the main camera is
// the one the renderer draws with and the UI projects through.
#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"

namespace engine {

class World;

class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = true;
  float orthographic_size = 46.0f;  // half the view height in world units
  float field_of_view = 60.0f;      // vertical, degrees
  float near_plane = 0.3f;
  float far_plane = 1000.0f;
  Color background{0.35f, 0.45f, 0.55f, 1.0f};
  bool is_main = true;

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

  // The main camera on the oldest active object of the world, if any.
  static Camera* main(const World& world);

 private:
  friend class RegisteredList<Camera>;
  friend glm::vec3 world_to_screen(const Camera&, const glm::vec3&, float, float);
  // The eye's world position and inverse turn, kept for the placements of one frame (every
  // floating health bar asks): good while the eye's placement has not been worked out anew.
  struct KeptEye {
    KeptEye() = default;
    // A copied camera (an instantiated object's) sits elsewhere: it works its eye out anew.
    KeptEye(const KeptEye&) {}
    KeptEye& operator=(const KeptEye&) {
      made = false;
      return *this;
    }
    bool made = false;
    std::uint32_t revision = 0;
    glm::vec3 position{0.0f};
    glm::quat inverse_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  const KeptEye& eye() const;

  std::size_t list_index_ = kNotListed;
  mutable KeptEye eye_;
};

// Projects a world position to screen pixels (origin bottom-left); z is the distance in front
// of the camera (negative behind it).
glm::vec3 world_to_screen(const Camera& camera, const glm::vec3& world_position, float screen_width,
                          float screen_height);

}  // namespace engine
