#pragma once
// Draws a world's mesh renderers as its main camera sees them, lit by the first directional
// light (ambient only, white, when there is none). The scene is only read. Renderers that share
// a primitive, a texture and opacity are drawn together in one instanced call, since every call
// is expensive under a software rasteriser; see-through ones (colour alpha below 1) come last,
// blended, in no particular depth order.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "engine/render/mesh_renderer.h"
#include "platform/desktop/gl_shader.h"
#include "platform/desktop/texture_cache.h"

namespace engine {
class Camera;
class DirectionalLight;
class SceneObject;
class World;
}  // namespace engine

namespace platform {

struct SceneDrawStats {
  int draw_calls = 0;
  int meshes = 0;
};

class SceneRenderer {
 public:
  // Needs a current GL context; nullptr with the reason when the shaders do not build.
  static std::unique_ptr<SceneRenderer> create(std::string& error);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Clears to the camera's background and draws into the current framebuffer.
  SceneDrawStats draw(const engine::World& world, int width, int height);

 private:
  struct Instance {
    float model[12];   // rows of the object-to-world matrix
    float normal[9];   // rows of its inverse transpose
    float color[4];
    float emission[3];
    float uv_offset[2];
  };
  struct Item {
    bool transparent;
    engine::Primitive primitive;
    const engine::Texture* texture_key;
    const engine::MeshRenderer* renderer;
    Instance instance;
  };
  struct Mesh {
    GLuint vertex_array = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei index_count = 0;
  };

  SceneRenderer(std::unique_ptr<GlShader> plain, std::unique_ptr<GlShader> textured);
  void collect(const engine::SceneObject& object, const glm::mat4& parent_matrix);
  void draw_batch(const Mesh& mesh, std::size_t first, std::size_t count);

  std::unique_ptr<GlShader> plain_;
  std::unique_ptr<GlShader> textured_;
  std::array<Mesh, 5> meshes_{};
  GLuint instance_buffer_ = 0;
  TextureCache textures_;
  std::vector<Item> items_;
  std::vector<Instance> instances_;
  const engine::DirectionalLight* light_ = nullptr;
};

// The matrix from world space to GL clip space for the camera, on a width / height screen;
// it agrees with engine::world_to_screen.
glm::mat4 camera_view_projection(const engine::Camera& camera, float aspect);

}  // namespace platform
