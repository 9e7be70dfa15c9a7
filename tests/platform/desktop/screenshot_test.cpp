// Draws small scenes built in code into an offscreen (or Xvfb) window and checks real pixels.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world.h"
#include "platform/desktop/frame_overlay.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/test_frame.h"
#include "platform/gles/font.h"
#include "platform/gles/scene_renderer.h"
#include "platform/gles/ui_renderer.h"

namespace {

using test_frame::expect_colour;
using test_frame::kHeight;
using test_frame::kWidth;
using test_frame::pixel;
using test_frame::Rgb;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::WindowError error;
    window_ = test_frame::open_window(error);
    ASSERT_TRUE(window_) << "cannot draw without a GL window: " << error.message;
    ASSERT_EQ(window_->width(), kWidth);
    ASSERT_EQ(window_->height(), kHeight);
    std::string problem;
    renderer_ = platform::SceneRenderer::create(problem);
    ASSERT_TRUE(renderer_) << problem;
  }

  engine::Camera& add_camera(glm::vec3 position, glm::vec3 euler, bool orthographic) {
    engine::SceneObject& eye = world_.create_object("Main Camera");
    eye.set_position(position);
    eye.set_euler(euler);
    auto& camera = eye.add<engine::Camera>();
    camera.orthographic = orthographic;
    camera.orthographic_size = 5.0f;
    camera.background = {0.1f, 0.2f, 0.6f, 1.0f};
    return camera;
  }

  engine::MeshRenderer& add_box(glm::vec3 position, float size, engine::Color color) {
    engine::SceneObject& box = world_.create_object("Box");
    box.set_position(position);
    box.set_local_scale(glm::vec3(size));
    auto& renderer = box.add<engine::MeshRenderer>();
    renderer.material.color = color;
    return renderer;
  }

  engine::DirectionalLight& add_light(glm::vec3 euler, float intensity, engine::Color ambient) {
    engine::SceneObject& sun = world_.create_object("Sun");
    sun.set_euler(euler);
    auto& light = sun.add<engine::DirectionalLight>();
    light.color = {1.0f, 1.0f, 1.0f, 1.0f};
    light.intensity = intensity;
    light.ambient = ambient;
    return light;
  }

  std::vector<std::uint8_t> draw() {
    stats_ = renderer_->draw(world_, kWidth, kHeight);
    return platform::read_frame(kWidth, kHeight);
  }

  engine::World world_;
  engine::WorldScope scope_{world_};
  std::unique_ptr<platform::GlWindow> window_;
  std::unique_ptr<platform::SceneRenderer> renderer_;
  platform::SceneDrawStats stats_;
};

// Unlit (ambient 1, no light), so the box shows exactly its colour whichever face is in view.
TEST_F(ScreenshotTest, BoxAppearsWhereTheCameraProjectsItAndTheBackgroundElsewhere) {
  struct Case {
    const char* name;
    bool orthographic;
    glm::vec3 camera_position;
    glm::vec3 camera_euler;
    glm::vec3 box_position;
  };
  const Case cases[] = {
      {"orthographic, looking along +z", true, {0, 0, -10}, {0, 0, 0}, {2.5f, 1.5f, 0}},
      {"perspective, tilted down", false, {0, 8, -12}, {30, 0, 0}, {1.5f, 0, 2}},
      {"perspective, turned and rolled", false, {0, 0, 0}, {0, 40, 15}, {5, 1, 7}},
  };
  for (const Case& c : cases) {
    for (engine::SceneObject* object : world_.all_objects()) world_.remove(*object);
    world_.step(0.0f);
    const engine::Camera& camera = add_camera(c.camera_position, c.camera_euler, c.orthographic);
    const engine::Color colour{0.9f, 0.3f, 0.1f, 1.0f};
    add_box(c.box_position, 1.5f, colour);

    const std::vector<std::uint8_t> frame = draw();
    const glm::vec3 centre = engine::world_to_screen(camera, c.box_position, kWidth, kHeight);
    ASSERT_GT(centre.z, 0.0f) << c.name;
    ASSERT_TRUE(centre.x > 20 && centre.x < kWidth - 20 && centre.y > 20 && centre.y < kHeight - 20) << c.name;
    expect_colour(pixel(frame, centre), colour, std::string(c.name) + ": box centre");
    // The corner farthest from the box shows the camera's background.
    const glm::vec2 corner{centre.x < kWidth / 2 ? kWidth - 3.0f : 2.0f,
                           centre.y < kHeight / 2 ? kHeight - 3.0f : 2.0f};
    expect_colour(pixel(frame, corner), camera.background, std::string(c.name) + ": background");
    EXPECT_EQ(stats_.draw_calls, 1) << c.name;
  }
}

// The face towards the camera is lit when the light shines the way the camera looks, and only
// ambient when it shines back at the camera; drawing the far faces (wrong culling or normals)
// would swap the two.
TEST_F(ScreenshotTest, FaceTowardsTheLightIsLitAndTheFarSideIsNotDrawn) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  const engine::Color colour{0.8f, 0.4f, 0.2f, 1.0f};
  add_box({0, 0, 0}, 3.0f, colour);
  engine::DirectionalLight& light = add_light({0, 0, 0}, 0.5f, {0.5f, 0.5f, 0.5f, 1.0f});
  const glm::vec3 centre = engine::world_to_screen(camera, {0, 0, 0}, kWidth, kHeight);

  expect_colour(pixel(draw(), centre), colour, "light behind the camera");
  light.object().set_euler({0, 180, 0});
  const engine::Color ambient_only{colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1.0f};
  expect_colour(pixel(draw(), centre), ambient_only, "light facing the camera");
}

// Emission adds to the lit colour, a renderer of its own is batched with the others, and a
// disabled renderer or an inactive parent hides the mesh.
TEST_F(ScreenshotTest, EmissionBatchingAndHiddenRenderers) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  add_light({0, 0, 0}, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  engine::MeshRenderer& glowing = add_box({-3, 0, 0}, 1.5f, {0.2f, 0.2f, 0.2f, 1.0f});
  glowing.set_color("_EmissionColor", {0.5f, 0.0f, 0.6f, 1.0f});
  engine::MeshRenderer& hidden = add_box({0, 0, 0}, 1.5f, {1, 1, 1, 1});
  hidden.set_enabled(false);
  engine::MeshRenderer& child = add_box({0, 0, 0}, 1.0f, {0, 1, 0, 1});
  engine::SceneObject& parent = world_.create_object("Parent");
  child.object().set_parent(&parent);
  child.object().set_position({3, 0, 0});
  parent.set_active(false);

  std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, engine::world_to_screen(camera, {-3, 0, 0}, kWidth, kHeight)), {0.7f, 0.2f, 0.8f, 1},
                "emission");
  expect_colour(pixel(frame, engine::world_to_screen(camera, {0, 0, 0}, kWidth, kHeight)), camera.background,
                "disabled renderer");
  expect_colour(pixel(frame, engine::world_to_screen(camera, {3, 0, 0}, kWidth, kHeight)), camera.background,
                "inactive parent");
  EXPECT_EQ(stats_.meshes, 1);

  parent.set_active(true);
  frame = draw();
  expect_colour(pixel(frame, engine::world_to_screen(camera, {3, 0, 0}, kWidth, kHeight)), {0, 1, 0, 1},
                "child under its parent again");
  EXPECT_EQ(stats_.meshes, 2);
  EXPECT_EQ(stats_.draw_calls, 1);
}

// Meshes wholly out of view are skipped, but one whose centre is off screen while part of it
// reaches in is drawn.
TEST_F(ScreenshotTest, OnlyMeshesOutOfViewAreSkipped) {
  for (bool orthographic : {true, false}) {
    for (engine::SceneObject* object : world_.all_objects()) world_.remove(*object);
    world_.step(0.0f);
    const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, orthographic);
    // The right edge of the view at the box's depth.
    const float edge = orthographic ? 5.0f * kWidth / kHeight
                                    : 10.0f * std::tan(glm::radians(camera.field_of_view) * 0.5f) * kWidth / kHeight;
    add_box({edge + 0.8f, 0, 0}, 2.0f, {1, 1, 0, 1});  // reaches 0.2 into view
    add_box({edge + 3.0f, 0, 0}, 2.0f, {1, 0, 1, 1});  // out of view, bounds and all
    add_box({0, 0, -20}, 2.0f, {0, 1, 1, 1});          // behind the camera

    const std::vector<std::uint8_t> frame = draw();
    const char* name = orthographic ? "orthographic" : "perspective";
    EXPECT_EQ(stats_.meshes, 1) << name;
    expect_colour(pixel(frame, {kWidth - 1.0f, kHeight / 2.0f}), {1, 1, 0, 1}, name);
  }
}

// A sphere large on screen gets the fine mesh: its outline stays round where a coarse one
// (an octagon through the poles and the equator) would cut the corner.
TEST_F(ScreenshotTest, LargeSphereIsRound) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  engine::MeshRenderer& ball = add_box({0, 0, 0}, 8.0f, {1, 1, 1, 1});
  ball.primitive = engine::Primitive::Sphere;
  const float radius = 4.0f;
  const float angle = glm::radians(22.5f);
  const glm::vec3 near_outline{std::cos(angle) * radius * 0.96f, std::sin(angle) * radius * 0.96f, 0};
  expect_colour(pixel(draw(), engine::world_to_screen(camera, near_outline, kWidth, kHeight)), {1, 1, 1, 1},
                "just inside the outline");
}

// A sphere a few pixels across gets the tiny mesh, and still shows its colour where it is.
TEST_F(ScreenshotTest, TinySphereIsDrawnWithFewTriangles) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  // 240 pixels for 10 units: 0.35 units is about 8 pixels.
  engine::MeshRenderer& shot = add_box({1, 1, 0}, 0.35f, {1, 0.8f, 0.2f, 1});
  shot.primitive = engine::Primitive::Sphere;
  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, engine::world_to_screen(camera, {1, 1, 0}, kWidth, kHeight)), {1, 0.8f, 0.2f, 1},
                "centre of the shot");
  EXPECT_EQ(stats_.meshes, 1);
  EXPECT_LE(stats_.triangles, 16);
}

// A 2 x 2 texture given top row first: red, green / blue, white.
std::shared_ptr<engine::Texture> four_colour_texture() {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = 2;
  texture->height = 2;
  texture->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return texture;
}

// The four-colour texture reads the right way up and
// unmirrored on the face towards the camera. Texels are filtered, so the check looks at their
// centres and allows a little blending.
TEST_F(ScreenshotTest, MainTextureReadsTheRightWayUp) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  engine::MeshRenderer& box = add_box({0, 0, 0}, 6.0f, {1, 1, 1, 1});
  box.set_texture("_MainTex", four_colour_texture());

  const std::vector<std::uint8_t> frame = draw();
  const auto at = [&](float x, float y) {
    return pixel(frame, engine::world_to_screen(camera, {x, y, 0}, kWidth, kHeight));
  };
  expect_colour(at(-1.5f, 1.5f), {1, 0, 0, 1}, "top left", 8);
  expect_colour(at(1.5f, 1.5f), {0, 1, 0, 1}, "top right", 8);
  expect_colour(at(-1.5f, -1.5f), {0, 0, 1, 1}, "bottom left", 8);
  expect_colour(at(1.5f, -1.5f), {1, 1, 1, 1}, "bottom right", 8);
}

// Tiling repeats the texture across the face: with two repeats each way, every quarter of the
// face shows the whole 2 x 2 texture, so its top-left quarter holds all four colours.
TEST_F(ScreenshotTest, MainTextureTilingRepeatsTheTextureAcrossTheFace) {
  const engine::Camera& camera = add_camera({0, 0, -10}, {0, 0, 0}, true);
  engine::MeshRenderer& box = add_box({0, 0, 0}, 6.0f, {1, 1, 1, 1});
  box.set_texture("_MainTex", four_colour_texture());
  box.material.main_texture_tiling = {2.0f, 2.0f};

  const std::vector<std::uint8_t> frame = draw();
  const auto at = [&](float x, float y) {
    return pixel(frame, engine::world_to_screen(camera, {x, y, 0}, kWidth, kHeight));
  };
  expect_colour(at(-2.25f, 2.25f), {1, 0, 0, 1}, "top left", 8);
  expect_colour(at(-0.75f, 2.25f), {0, 1, 0, 1}, "top right of the first repeat", 8);
  expect_colour(at(-2.25f, 0.75f), {0, 0, 1, 1}, "bottom left of the first repeat", 8);
  expect_colour(at(-0.75f, 0.75f), {1, 1, 1, 1}, "bottom right of the first repeat", 8);
  expect_colour(at(0.75f, -0.75f), {1, 0, 0, 1}, "top left of the last repeat", 8);
}

// A picture of grey noise, different at every mip level.
std::shared_ptr<engine::Texture> noise_texture(int size) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = texture->height = size;
  std::uint32_t state = 12345;
  for (int i = 0; i < size * size; ++i) {
    state = state * 1664525u + 1013904223u;
    const auto value = static_cast<std::uint8_t>(state >> 24);
    texture->pixels.insert(texture->pixels.end(), {value, value, value, 255});
  }
  return texture;
}

// A plane seen straight from above is drawn from the one mip level that covers all of it; it
// shows the same pixels as a flat box's top in the same place, whose level the sampler picks
// pixel by pixel. Drawn first, it also leaves the texture as the box's draw expects it.
TEST_F(ScreenshotTest, PlaneDrawnFromOneLevelLooksAsTheSamplerWouldDrawIt) {
  add_camera({0, 10, 0}, {90, 0, 0}, true);
  const std::shared_ptr<engine::Texture> noise = noise_texture(64);
  // 24 pixels a unit; 64 texels over 10 / 8 units: about 2.1 texels a pixel, level 1.
  engine::SceneObject& ground = world_.create_object("Plane");
  auto& plane = ground.add<engine::MeshRenderer>();
  plane.primitive = engine::Primitive::Plane;
  engine::MeshRenderer& box = add_box({0, -0.005f, 0}, 1.0f, {1, 1, 1, 1});
  box.object().set_local_scale({10.0f, 0.01f, 10.0f});
  for (engine::MeshRenderer* renderer : {&plane, &box}) {
    renderer->set_texture("_MainTex", noise);
    renderer->material.main_texture_tiling = {8.0f, 8.0f};
    renderer->material.color = {1, 1, 1, 1};
  }
  box.set_enabled(false);
  const std::vector<std::uint8_t> plane_frame = draw();
  plane.set_enabled(false);
  box.set_enabled(true);
  const std::vector<std::uint8_t> box_frame = draw();

  int differing = 0;
  int grey_levels = 0;
  for (int y = 10; y < kHeight - 10; ++y) {
    for (int x = kWidth / 2 - 110; x < kWidth / 2 + 110; ++x) {
      const Rgb a = pixel(plane_frame, {static_cast<float>(x), static_cast<float>(y)});
      const Rgb b = pixel(box_frame, {static_cast<float>(x), static_cast<float>(y)});
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      if (a.r != pixel(plane_frame, {static_cast<float>(x + 1), static_cast<float>(y)}).r) ++grey_levels;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(grey_levels, 1000) << "the noise should show, not a flat colour";
}

// The F3 overlay's text draws light pixels with a dark outline in the top-left corner, and
// nothing anywhere else.
TEST_F(ScreenshotTest, FrameOverlayDrawsOutlinedTextInTheTopLeftCorner) {
  add_camera({0, 0, -10}, {0, 0, 0}, true);
  const std::string font_path = platform::Font::find_default();
  ASSERT_FALSE(font_path.empty()) << "DejaVu Sans is not installed (fonts-dejavu-core)";
  std::string error;
  std::unique_ptr<platform::Font> font = platform::Font::load(font_path, error);
  ASSERT_TRUE(font) << error;
  std::unique_ptr<platform::UiRenderer> ui = platform::UiRenderer::create(font.get(), renderer_->textures(), error);
  ASSERT_TRUE(ui) << error;

  renderer_->draw(world_, kWidth, kHeight);
  EXPECT_EQ(platform::draw_frame_overlay(*ui, platform::FrameFigures{60.0, 12.5, 0.8}, 3, 42, kWidth, kHeight), 1);
  const std::vector<std::uint8_t> frame = platform::read_frame(kWidth, kHeight);

  int bright = 0, dark = 0, changed_elsewhere = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = pixel(frame, {static_cast<float>(x), static_cast<float>(y)});
      const bool background = std::abs(p.r - 26) <= 2 && std::abs(p.g - 51) <= 2 && std::abs(p.b - 153) <= 2;
      const bool in_corner = x < 250 && y > kHeight - 110;
      if (!in_corner && !background) ++changed_elsewhere;
      if (in_corner && p.r > 230 && p.g > 230 && p.b > 230) ++bright;
      if (in_corner && p.r < 30 && p.g < 30 && p.b < 30) ++dark;
    }
  }
  EXPECT_GT(bright, 300);
  EXPECT_GT(dark, 300);
  EXPECT_EQ(changed_elsewhere, 0);
}

}  // namespace
