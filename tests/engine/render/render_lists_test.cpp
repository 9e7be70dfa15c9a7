// The world's lists of cameras, lights and mesh renderers, and the main camera found from them.
#include <cstddef>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world.h"

namespace {

template <class T>
std::size_t listed(const engine::RegisteredList<T>& list) {
  std::size_t count = 0;
  for (const T* item : list.items()) count += item != nullptr;
  return count;
}

TEST(MainCameraTest, IsTheMainCameraOnTheOldestRunningObject) {
  engine::World world;
  engine::WorldScope scope(world);
  EXPECT_EQ(engine::Camera::main(world), nullptr);

  engine::SceneObject& oldest = world.create_object("Oldest");
  engine::SceneObject& hidden_parent = world.create_object("HiddenParent");
  engine::SceneObject& hidden = world.create_object("Hidden", &hidden_parent);
  engine::SceneObject& side = world.create_object("Side");
  engine::SceneObject& newest = world.create_object("Newest");
  world.create_template("Template").add<engine::Camera>();

  auto& newest_camera = newest.add<engine::Camera>();
  hidden.add<engine::Camera>();
  hidden_parent.set_active(false);
  side.add<engine::Camera>().is_main = false;
  EXPECT_EQ(engine::Camera::main(world), &newest_camera);

  // A camera added later to an older object still comes first, as long as it is on and main.
  auto& oldest_camera = oldest.add<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(world), &oldest_camera);
  oldest_camera.set_enabled(false);
  EXPECT_EQ(engine::Camera::main(world), &newest_camera);
  oldest_camera.set_enabled(true);

  world.remove(oldest);  // pending removal: no longer drawn from, before the frame ends
  EXPECT_EQ(engine::Camera::main(world), &newest_camera);
  world.step(1.0f / 60.0f);
  EXPECT_EQ(engine::Camera::main(world), &newest_camera);
  EXPECT_EQ(listed(world.render_lists().cameras), 3u);  // hidden, side, newest

  hidden_parent.set_active(true);
  EXPECT_EQ(engine::Camera::main(world)->object().name(), "Hidden");
}

TEST(RenderListsTest, FollowCopiesRemovalsAndRemovedComponents) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& tank = world.create_template("Tank");
  tank.add<engine::MeshRenderer>();
  world.create_object("Turret", &tank).add<engine::MeshRenderer>();
  tank.add<engine::DirectionalLight>();
  EXPECT_EQ(listed(world.render_lists().meshes), 0u);  // a template draws nothing

  engine::SceneObject& first = world.instantiate(tank);
  engine::SceneObject& second = world.instantiate(tank);
  EXPECT_EQ(listed(world.render_lists().meshes), 4u);
  EXPECT_EQ(listed(world.render_lists().lights), 2u);

  world.remove(first);
  second.remove_component(*second.get<engine::DirectionalLight>());
  world.step(1.0f / 60.0f);
  const auto& meshes = world.render_lists().meshes.items();
  ASSERT_EQ(meshes.size(), 2u);  // closed up once the frame's removals took effect
  EXPECT_EQ(&meshes[0]->object(), &second);
  EXPECT_EQ(meshes[1]->object().parent(), &second);
  EXPECT_EQ(world.render_lists().lights.items().size(), 0u);
}

}  // namespace
