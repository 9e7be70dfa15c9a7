/*
 * Projects the same world points twice, once through the renderer's view-projection matrix and
 * once through the engine's own function, and compares the resulting pixels. Each case poses one
 * camera in a fresh world and lays its test points out in that camera's axes, so they stay ahead
 * of it however it is turned.
 */
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/world.h"
#include "platform/gles/scene_renderer.h"

namespace {

// What the renderer draws must land where the engine says a world position appears on screen
// (the UI and the game aim with world_to_screen).
TEST(CameraProjectionTest, RendererProjectionAgreesWithWorldToScreen) {
  struct Case {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    float width, height;
  };
  const Case cases[] = {
      {"orthographic, straight", true, {0, 0, -10}, {0, 0, 0}, 1280, 720},
      {"orthographic, stage view", true, {40, 60, -5}, {55, -90, 0}, 720, 1280},
      {"perspective, tilted and turned", false, {3, 8, -12}, {30, 20, 0}, 1280, 720},
      {"perspective, rolled", false, {0, 1, 0}, {-10, 200, 35}, 800, 600},
  };
  // Forward is +z here, and x and y are uneven, so a mirrored or swapped axis shifts the pixels.
  const glm::vec3 offsets[] = {{0, 0, 20}, {4, -3, 15}, {-7, 2, 30}, {1, 5, 9}};
  for (const Case& c : cases) {
    engine::World world;
    engine::SceneObject& eye = world.create_object("Camera");
    eye.set_position(c.position);
    eye.set_euler(c.euler);
    auto& camera = eye.add<engine::Camera>();
    camera.orthographic = c.orthographic;
    camera.orthographic_size = 12.0f;
    const glm::mat4 clip_from_world = platform::camera_view_projection(camera, c.width / c.height);
    for (const glm::vec3& offset : offsets) {
      // Points in front of the camera, in its own axes.
      const glm::vec3 point = c.position + eye.rotation() * offset;
      const glm::vec4 clip = clip_from_world * glm::vec4(point, 1.0f);
      // Dividing by w gives -1 to 1, then pixels with y growing upwards: 0.5 at width 1280 becomes
      // 0.75 * 1280 = 960.
      const glm::vec2 pixels{(clip.x / clip.w * 0.5f + 0.5f) * c.width, (clip.y / clip.w * 0.5f + 0.5f) * c.height};
      const glm::vec3 expected = engine::world_to_screen(camera, point, c.width, c.height);
      EXPECT_NEAR(pixels.x, expected.x, 0.05f) << c.name;
      EXPECT_NEAR(pixels.y, expected.y, 0.05f) << c.name;
      // Matching pixels are not enough, since GL clips a point whose depth falls outside -1 to 1.
      EXPECT_GT(clip.z / clip.w, -1.0f) << c.name << ": inside the depth range";
      EXPECT_LT(clip.z / clip.w, 1.0f) << c.name << ": inside the depth range";
    }
  }
}

}  // namespace
