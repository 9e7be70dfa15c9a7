/*
 * Projects world points to screen pixels through a cached eye, and keeps cameras in the world's
 * render lists while attached. world_to_screen takes the position and inverse rotation from eye(),
 * which reworks them only when the object's placement revision changes, then divides by half the
 * view's width and height, taken at the point's depth for a perspective camera.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/world.h"

namespace engine {

void Camera::reflect(FieldVisitor& fields) {
  fields.field("orthographic", orthographic);
  fields.field("orthographic_size", orthographic_size);
  fields.field("field_of_view", field_of_view);
  fields.field("near_plane", near_plane);
  fields.field("far_plane", far_plane);
  fields.field("background", background);
  fields.field("is_main", is_main);
}

Camera* Camera::main(const World& world) {
  return oldest_drawn(world.render_lists().cameras, [](const Camera& camera) { return camera.is_main; });
}

const Camera::KeptEye& Camera::eye() const {
  // Any change to the eye or a parent has its placement worked out again, which moves the count.
  const SceneObject& at = object();
  const std::uint32_t revision = at.placement_revision();
  if (!eye_.made || eye_.revision != revision) {
    eye_.position = at.position();
    eye_.inverse_rotation = glm::inverse(at.rotation());
    eye_.revision = revision;
    eye_.made = true;
  }
  return eye_;
}

glm::vec3 world_to_screen(const Camera& camera, const glm::vec3& world_position, float screen_width,
                          float screen_height) {
  const Camera::KeptEye& eye = camera.eye();
  // Camera space: x right, y up, z forward, without the camera's scale.
  const glm::vec3 offset = world_position - eye.position;
  const glm::vec3 local = eye.inverse_rotation * offset;
  const float aspect = screen_height > 0.0f ? screen_width / screen_height : 1.0f;
  float half_height = camera.orthographic_size;
  if (!camera.orthographic) {
    // Keeps the divisions below finite for a point level with the eye. A point behind the camera
    // keeps its negative depth, so its x and y come out mirrored and only z tells.
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    half_height = depth * std::tan(glm::radians(camera.field_of_view) * 0.5f);
  }
  const float half_width = half_height * aspect;
  // With orthographic size 46 on a 1600 x 800 screen, half_width is 92, so local x 46 lands at
  // (0.5 * 0.5 + 0.5) * 1600 = 1200.
  const float x = (local.x / half_width * 0.5f + 0.5f) * screen_width;
  const float y = (local.y / half_height * 0.5f + 0.5f) * screen_height;
  return {x, y, local.z};
}

void Camera::on_attach() { world().render_lists().cameras.add(*this); }
void Camera::on_detach() { world().render_lists().cameras.remove(*this); }

}  // namespace engine
