// Projection of world positions to screen pixels through the main camera, for UI that follows
// 3D objects: orthographic and perspective, turned cameras, parented and scaled cameras.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/world.h"

namespace engine {
namespace {

struct ProjectionCase {
  const char* what;
  bool orthographic;
  float size_or_fov;  // orthographic half height, or vertical field of view in degrees
  glm::vec3 camera_position;
  glm::vec3 camera_euler;
  glm::vec3 point;
  glm::vec3 expected;  // pixels from the bottom-left of 1280 x 720, and the depth
};

// At 16:9 an orthographic half height h is a half width of h * 16 / 9.
constexpr float kHalfWidthAt10 = 10.0f * 16.0f / 9.0f;

const ProjectionCase kCases[] = {
    {"centre", true, 46.0f, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {640, 360, 10}},
    {"top edge", true, 46.0f, {0, 0, -10}, {0, 0, 0}, {0, 46, 5}, {640, 720, 15}},
    {"quarter left, quarter down", true, 46.0f, {0, 0, -10}, {0, 0, 0}, {-46.0f * 8 / 9, -23, 0}, {320, 180, 10}},
    {"behind the camera", true, 10.0f, {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {640, 360, -4}},
    {"turned to +x: right is -z", true, 10.0f, {0, 0, 0}, {0, 90, 0}, {7, 5, -kHalfWidthAt10 / 2}, {960, 540, 7}},
    {"looking down: up is +z", true, 10.0f, {0, 50, 0}, {90, 0, 0}, {kHalfWidthAt10 / 2, 0, -5}, {960, 180, 50}},
    {"rolled: right is +y", true, 10.0f, {0, 0, 0}, {0, 0, 90}, {-5, kHalfWidthAt10 / 2, 3}, {960, 540, 3}},
    // Pitched 30 down and turned to +x: forward (0.866, -0.5, 0), up (0.5, 0.866, 0).
    {"pitched and turned", true, 10.0f, {3, 20, -4}, {30, 90, 0}, {14.160254f, 19.330127f, -4}, {640, 540, 10}},
    {"perspective top edge", false, 60.0f, {0, 0, 0}, {0, 0, 0}, {0, 5.773503f, 10}, {640, 720, 10}},
    {"perspective halfway right", false, 60.0f, {0, 0, 0}, {0, 0, 0}, {5.773503f * 8 / 9, 0, 10}, {960, 360, 10}},
    {"perspective twice as far", false, 60.0f, {1, 2, 3}, {0, 0, 0}, {1, 2 + 5.773503f, 23}, {640, 540, 20}},
};

TEST(WorldToScreen, ProjectsThroughTheCamera) {
  for (const ProjectionCase& c : kCases) {
    World world;
    SceneObject& eye = world.create_object("MAIN_CAMERA");
    eye.set_position(c.camera_position);
    eye.set_euler(c.camera_euler);
    Camera& camera = eye.add<Camera>();
    camera.orthographic = c.orthographic;
    camera.orthographic_size = c.size_or_fov;
    camera.field_of_view = c.size_or_fov;
    const glm::vec3 screen = world_to_screen(camera, c.point, 1280.0f, 720.0f);
    EXPECT_NEAR(screen.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(screen.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(screen.z, c.expected.z, 0.001f) << c.what;
  }
}

TEST(WorldToScreen, UsesTheCamerasWorldPlacementButNotItsScale) {
  World world;
  SceneObject& rig = world.create_object("Rig");
  rig.set_position({10, 0, 0});
  rig.set_euler({0, 90, 0});
  rig.set_local_scale({3, 3, 3});
  SceneObject& eye = world.create_object("MAIN_CAMERA", &rig);
  eye.set_local_scale({2, 0.5f, 2});
  Camera& camera = eye.add<Camera>();
  camera.orthographic_size = 10.0f;
  const glm::vec3 screen = world_to_screen(camera, {17, 5, -kHalfWidthAt10 / 2}, 1280.0f, 720.0f);
  EXPECT_NEAR(screen.x, 960.0f, 0.01f);
  EXPECT_NEAR(screen.y, 540.0f, 0.01f);
  EXPECT_NEAR(screen.z, 7.0f, 0.001f);
  // A window of another shape keeps the vertical extent: x scales with the aspect.
  const glm::vec3 square = world_to_screen(camera, {17, 5, -5}, 720.0f, 720.0f);
  EXPECT_NEAR(square.x, 540.0f, 0.01f);
  EXPECT_NEAR(square.y, 540.0f, 0.01f);
}

}  // namespace
}  // namespace engine
