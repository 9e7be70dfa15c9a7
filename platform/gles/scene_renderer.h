#pragma once
// Draws a world's mesh renderers as its main camera sees them, lit by the first directional
// light (ambient only, white, when there is none). The scene is only read.
//
// Every draw call is expensive under a software rasteriser, so meshes that share a primitive
// shape, a texture and opacity are drawn together in one instanced call. See-through meshes
// (colour alpha below 1) come last, blended, in no particular depth order. Round shapes small
// on screen use coarse meshes, and meshes outside the view are skipped: the rasteriser pays
// for every triangle it is given. Textured planes whose mip level is the same all over them
// (pinned_level.h) are drawn from that level alone.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh_renderer.h"
#include "platform/gles/gl_shader.h"
#include "platform/gles/primitive_mesh.h"
#include "platform/gles/texture_cache.h"

namespace engine {
class Camera;
class DirectionalLight;
class SceneObject;
class World;
}  // namespace engine

namespace platform {

struct SceneDrawStats {
  int draw_calls = 0;
  int meshes = 0;      // drawn, after skipping those out of view
  long triangles = 0;  // handed to GL, before culling
};

class SceneRenderer {
 public:
  // Needs a current GL context; nullptr with the reason when the shaders do not build.
  static std::unique_ptr<SceneRenderer> create(std::string& error);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Clears to the camera's background and draws into the current framebuffer: prepare, then
  // submit.
  SceneDrawStats draw(const engine::World& world, int width, int height);
  // The CPU half: goes through the world's mesh renderers and sorts what is in view into
  // batches.
  void prepare(const engine::World& world, int width, int height);
  // The GL half: clears and draws what prepare found.
  SceneDrawStats submit();
  // The GL copies of the textures it draws; the UI renderer draws from them too, so a texture
  // in both is decoded and uploaded once.
  TextureCache& textures() { return textures_; }

 private:
  struct Instance {
    float model[12];  // rows of the object-to-world matrix
    float normal[9];  // rows of its inverse transpose
    float color[4];
    float emission[3];
    float uv_offset[2];
    float uv_tiling[2];
  };
  // A mesh in view: what batches it, and where its copy's data waits in collected_. Sorting
  // these small records, not the copies, keeps the sort cheap with hundreds of meshes.
  struct Item {
    bool transparent;
    engine::Primitive primitive;
    MeshDetail detail;
    const engine::Texture* texture_key;
    int level;  // the one mip level it is drawn from (pinned_level.h); -1: the sampler picks
    const engine::MeshRenderer* renderer;
    std::size_t instance;
  };
  struct Mesh {
    GLuint vertex_array = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei index_count = 0;
  };

  SceneRenderer(std::unique_ptr<GlShader> plain, std::unique_ptr<GlShader> textured);
  void upload(Mesh& mesh, const MeshData& data);
  void collect(const engine::MeshRenderer& renderer);
  bool in_view(engine::Primitive primitive, const glm::mat4& matrix, float scale) const;
  MeshDetail detail_for(engine::Primitive primitive, const glm::mat4& matrix, float scale) const;
  MeshDetail detail_by_size(const glm::mat4& matrix, float scale) const;  // of a round shape
  int level_for(const engine::MeshRenderer& renderer, const glm::mat4& matrix) const;
  void draw_batch(const Mesh& mesh, std::size_t first, std::size_t count);

  std::unique_ptr<GlShader> plain_;
  std::unique_ptr<GlShader> textured_;
  std::array<std::array<Mesh, 3>, 6> meshes_{};  // by primitive, then detail
  GLuint instance_buffer_ = 0;
  GLuint one_level_sampler_ = 0;  // bilinear, for copies drawn from one pinned level
  TextureCache textures_;

  // What prepare saw and found, for submit.
  const engine::Camera* camera_ = nullptr;
  const engine::DirectionalLight* light_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  glm::mat4 view_projection_{1.0f};
  std::array<glm::vec4, 6> frustum_{};  // planes, inside where dot(plane, (p, 1)) >= 0
  float pixels_per_unit_ = 0.0f;        // orthographic; perspective: at unit depth
  std::vector<Item> items_;
  std::vector<Instance> collected_;  // in walk order
  std::vector<Instance> instances_;  // in items_' order, for the upload
};

// The matrix from world space to GL clip space for the camera, on a screen of this aspect
// (width / height); it agrees with engine::world_to_screen.
glm::mat4 camera_view_projection(const engine::Camera& camera, float aspect);

}  // namespace platform
