// Projecting world positions through a camera, which keeps its eye's place between calls.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/same_bits.h"
#include "engine/world.h"

namespace {

// The size goes into both world_to_screen and the expected value, so the two must use the same
// numbers. Width and height differ, so swapping them would show in the result.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

// The projection worked out from the eye as it stands now.
glm::vec3 projected_afresh(const engine::Camera& camera, const glm::vec3& at) {
  const engine::SceneObject& eye = camera.object();
  // The inverse rotation turns the offset from world axes into the eye's own, so x runs across the
  // picture, y up it and z along the view.
  const glm::vec3 local = glm::inverse(eye.rotation()) * (at - eye.position());
  // The orthographic size is half the height of the view in world units. At a size of 9 the half
  // width is 9 * 1280 / 720 = 16, so a local x of 8 gives 8 / 16 * 0.5 + 0.5 = 0.75, which is
  // pixel 960.
  const float half_height = camera.orthographic_size;
  const float half_width = half_height * (kWidth / kHeight);
  return {(local.x / half_width * 0.5f + 0.5f) * kWidth, (local.y / half_height * 0.5f + 0.5f) * kHeight, local.z};
}

// The moves build on one another, and the camera is asked after each one, so it already holds a
// place when the next move comes.
TEST(CameraProjectionTest, FollowsTheEyeWhateverMovesIt) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& rig = world.create_object("Rig");
  engine::SceneObject& eye = world.create_object("Eye", &rig);
  eye.set_local_position({55.1f, 60.0f, -6.7f});
  eye.set_local_euler({29.0f, -90.0f, 0.0f});
  auto& camera = eye.add<engine::Camera>();

  const std::vector<std::pair<std::string, std::function<void()>>> moves = {
      {"nothing", [] {}},
      {"the eye moved",
       [&] {
         eye.set_local_position({40.0f, 60.0f, -6.7f});
       }},
      {"the eye turned",
       [&] {
         eye.set_local_euler({35.0f, -80.0f, 2.0f});
       }},
      {"the rig moved",
       [&] {
         rig.set_position({-12.5f, 0.0f, 3.0f});
       }},
      {"the rig turned",
       [&] {
         rig.set_euler({0.0f, 15.0f, 0.0f});
       }},
      {"the rig moved twice",
       [&] {
         // Nothing is projected between these two moves, so the second comes when the kept place
         // is already out of date.
         rig.set_position({-20.0f, 1.0f, 3.0f});
         rig.set_position({-21.0f, 1.0f, 3.0f});
       }},
      {"the eye set by world place",
       [&] {
         eye.set_position({0.0f, 50.0f, 0.0f});
       }},
  };
  for (const auto& [what, move] : moves) {
    move();
    for (const glm::vec3& at : {glm::vec3(0.0f), glm::vec3(-30.0f, 3.4f, -22.0f), glm::vec3(12.0f, -5.0f, 9.0f)}) {
      EXPECT_TRUE(engine::same_bits(engine::world_to_screen(camera, at, kWidth, kHeight), projected_afresh(camera, at)))
          << what;
    }
  }
}

// The original projects before it is copied, so it already holds a place that the copy could
// wrongly take along.
TEST(CameraProjectionTest, AnInstantiatedCameraProjectsFromItsOwnPlace) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& original = world.create_object("Eye");
  original.set_position({10.0f, 60.0f, 0.0f});
  auto& first = original.add<engine::Camera>();
  const glm::vec3 at(-30.0f, 3.4f, -22.0f);
  const glm::vec3 seen_by_first = engine::world_to_screen(first, at, kWidth, kHeight);

  engine::SceneObject& copy = world.instantiate(original, nullptr, glm::vec3(-50.0f, 60.0f, 0.0f));
  const auto& second = *copy.get<engine::Camera>();
  EXPECT_TRUE(engine::same_bits(engine::world_to_screen(second, at, kWidth, kHeight), projected_afresh(second, at)));
  // The two eyes stand 60 units apart in x, so an equal result would mean that the copy still
  // looks from the original's place.
  EXPECT_FALSE(engine::same_bits(engine::world_to_screen(second, at, kWidth, kHeight), seen_by_first));
}

}  // namespace
