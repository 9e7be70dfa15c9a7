#include "platform/gles/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/world.h"
#include "platform/gles/pinned_level.h"

namespace platform {

namespace {

// Lighting is worked out per vertex: exact for flat faces, and it keeps the per-pixel work of
// the software rasteriser small. Untextured meshes pass one finished colour to the pixels.
constexpr const char* kVertexShaderHead = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec3 i_normal0;
layout(location = 7) in vec3 i_normal1;
layout(location = 8) in vec3 i_normal2;
layout(location = 9) in vec4 i_color;
layout(location = 10) in vec3 i_emission;
layout(location = 11) in vec2 i_uv_offset;
layout(location = 12) in vec2 i_uv_tiling;
uniform mat4 u_view_projection;
uniform vec3 u_to_light;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
vec3 diffuse() {
  vec3 n = normalize(vec3(dot(i_normal0, a_normal), dot(i_normal1, a_normal), dot(i_normal2, a_normal)));
  return i_color.rgb * (u_ambient + u_light_color * max(dot(n, u_to_light), 0.0));
}
vec4 clip_position() {
  vec4 p = vec4(a_position, 1.0);
  return u_view_projection * vec4(dot(i_model0, p), dot(i_model1, p), dot(i_model2, p), 1.0);
}
)";

constexpr const char* kPlainVertexMain = R"(
out vec4 v_color;
void main() {
  v_color = vec4(diffuse() + i_emission, i_color.a);
  gl_Position = clip_position();
}
)";

constexpr const char* kPlainFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Texture rows come from the top and GL counts them from the bottom, hence 1 - v. It is worked
// out per vertex: the software rasteriser samples faster from a texture coordinate it takes
// straight from the interpolated input, with nothing computed on it per pixel (a stage's frame
// rasterises about a twentieth faster). A copy's emission is the same at all its vertices, so
// it goes to the pixels flat, not interpolated.
constexpr const char* kTexturedVertexMain = R"(
out vec4 v_color;
flat out vec3 v_emission;
out vec2 v_uv;
void main() {
  v_color = vec4(diffuse(), i_color.a);
  v_emission = i_emission;
  v_uv = a_uv * i_uv_tiling + i_uv_offset;
  v_uv.y = 1.0 - v_uv.y;
  gl_Position = clip_position();
}
)";

constexpr const char* kTexturedFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec4 v_color;
flat in vec3 v_emission;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec4 t = texture(u_texture, v_uv);
  o_color = vec4(v_color.rgb * t.rgb + v_emission, v_color.a * t.a);
}
)";

constexpr engine::Primitive kPrimitives[] = {engine::Primitive::Box,    engine::Primitive::Cylinder,
                                             engine::Primitive::Sphere, engine::Primitive::Capsule,
                                             engine::Primitive::Plane,  engine::Primitive::Dome};

// Round shapes at least this many pixels across get the fine mesh; those smaller than the
// tiny size the tiny one.
constexpr float kFineFromPixels = 40.0f;
constexpr float kTinyBelowPixels = 12.0f;

// How many renderers ahead of the one collected its object is fetched (and twice as many,
// the renderer itself).
constexpr std::size_t kPrefetchAhead = 6;

// Asks the processor to bring every cache line of value in; a hint that changes no result.
template <class T>
void prefetch(const T& value) {
  const char* bytes = reinterpret_cast<const char*>(&value);
  for (std::size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
}

std::size_t slot(engine::Primitive primitive) { return static_cast<std::size_t>(primitive); }
std::size_t slot(MeshDetail detail) { return static_cast<std::size_t>(detail); }

glm::vec3 rgb(const engine::Color& color) { return {color.r, color.g, color.b}; }

float largest_axis(const glm::mat4& matrix) {
  return std::max(
      {glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])), glm::length(glm::vec3(matrix[2]))});
}

// The six planes of the view volume from a world-to-clip matrix, normalised so a plane's
// value at a point is its distance.
std::array<glm::vec4, 6> frustum_planes(const glm::mat4& m) {
  const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                            {m[0][1], m[1][1], m[2][1], m[3][1]},
                            {m[0][2], m[1][2], m[2][2], m[3][2]},
                            {m[0][3], m[1][3], m[2][3], m[3][3]}};
  std::array<glm::vec4, 6> planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                     row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
  return planes;
}

void set_lighting(const GlShader& shader, const glm::mat4& view_projection, const glm::vec3& to_light,
                  const glm::vec3& light_color, const glm::vec3& ambient) {
  glUseProgram(shader.program());
  glUniformMatrix4fv(shader.uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform3fv(shader.uniform("u_to_light"), 1, glm::value_ptr(to_light));
  glUniform3fv(shader.uniform("u_light_color"), 1, glm::value_ptr(light_color));
  glUniform3fv(shader.uniform("u_ambient"), 1, glm::value_ptr(ambient));
}

}  // namespace

glm::mat4 camera_view_projection(const engine::Camera& camera, float aspect) {
  const engine::SceneObject& eye = camera.object();
  const glm::mat4 camera_to_world = glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation());
  // The camera looks along its +z; GL's eye space looks along -z.
  const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera_to_world);
  glm::mat4 projection;
  if (camera.orthographic) {
    const float half_height = camera.orthographic_size;
    const float half_width = half_height * aspect;
    projection = glm::ortho(-half_width, half_width, -half_height, half_height, camera.near_plane, camera.far_plane);
  } else {
    projection = glm::perspective(glm::radians(camera.field_of_view), aspect, camera.near_plane, camera.far_plane);
  }
  return projection * view;
}

std::unique_ptr<SceneRenderer> SceneRenderer::create(std::string& error) {
  const std::string plain_vertex = std::string(kVertexShaderHead) + kPlainVertexMain;
  const std::string textured_vertex = std::string(kVertexShaderHead) + kTexturedVertexMain;
  auto plain = std::make_unique<GlShader>(plain_vertex.c_str(), kPlainFragmentShader, error);
  if (!plain->valid()) return nullptr;
  auto textured = std::make_unique<GlShader>(textured_vertex.c_str(), kTexturedFragmentShader, error);
  if (!textured->valid()) return nullptr;
  return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(plain), std::move(textured)));
}

SceneRenderer::SceneRenderer(std::unique_ptr<GlShader> plain, std::unique_ptr<GlShader> textured)
    : plain_(std::move(plain)), textured_(std::move(textured)) {
  glGenBuffers(1, &instance_buffer_);
  glGenSamplers(1, &one_level_sampler_);
  glSamplerParameteri(one_level_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(one_level_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(one_level_sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(one_level_sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  for (engine::Primitive primitive : kPrimitives) {
    for (MeshDetail detail : {MeshDetail::Tiny, MeshDetail::Coarse, MeshDetail::Fine}) {
      upload(meshes_[slot(primitive)][slot(detail)], build_primitive_mesh(primitive, detail));
    }
  }
  glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
  for (auto& levels : meshes_) {
    for (Mesh& mesh : levels) {
      glDeleteVertexArrays(1, &mesh.vertex_array);
      glDeleteBuffers(1, &mesh.vertices);
      glDeleteBuffers(1, &mesh.indices);
    }
  }
  glDeleteBuffers(1, &instance_buffer_);
  glDeleteSamplers(1, &one_level_sampler_);
}

void SceneRenderer::upload(Mesh& mesh, const MeshData& data) {
  glGenVertexArrays(1, &mesh.vertex_array);
  glBindVertexArray(mesh.vertex_array);
  glGenBuffers(1, &mesh.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  mesh.index_count = static_cast<GLsizei>(data.indices.size());
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  auto attribute = [](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  // The per-copy attributes; draw_batch points them into the instance buffer.
  for (GLuint location = 3; location <= 12; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
}

// scale: the matrix's largest axis (largest_axis), worked out once for both of these.
bool SceneRenderer::in_view(engine::Primitive primitive, const glm::mat4& matrix, float scale) const {
  const glm::vec4 centre(glm::vec3(matrix[3]), 1.0f);
  const float radius = bounding_radius(primitive) * scale;
  for (const glm::vec4& plane : frustum_) {
    if (glm::dot(plane, centre) < -radius) return false;
  }
  return true;
}

MeshDetail SceneRenderer::detail_for(engine::Primitive primitive, const glm::mat4& matrix, float scale) const {
  return drawn_detail(primitive, detail_by_size(matrix, scale));
}

MeshDetail SceneRenderer::detail_by_size(const glm::mat4& matrix, float scale) const {
  float pixels = scale * pixels_per_unit_;
  if (!camera_->orthographic) {
    const engine::SceneObject& eye = camera_->object();
    const float depth = glm::dot(glm::vec3(matrix[3]) - eye.position(), eye.forward());
    if (depth <= camera_->near_plane) return MeshDetail::Fine;
    pixels /= depth;
  }
  if (pixels >= kFineFromPixels) return MeshDetail::Fine;
  return pixels < kTinyBelowPixels ? MeshDetail::Tiny : MeshDetail::Coarse;
}

// Planes only: a box's faces each lie differently, and are drawn in one call.
int SceneRenderer::level_for(const engine::MeshRenderer& renderer, const glm::mat4& matrix) const {
  const engine::Texture* texture = renderer.material.main_texture.get();
  if (!texture || renderer.primitive != engine::Primitive::Plane) return -1;
  // The plane's texture runs once across its 10 units each way, times the tiling.
  const glm::vec2 tiling = renderer.material.main_texture_tiling;
  const glm::vec2 texels_per_unit(static_cast<float>(texture->width) * tiling.x / 10.0f,
                                  static_cast<float>(texture->height) * tiling.y / 10.0f);
  const std::optional<int> level = pinned_level(view_projection_ * matrix, texels_per_unit,
                                                {static_cast<float>(width_), static_cast<float>(height_)},
                                                mip_level_count(texture->width, texture->height));
  return level ? *level : -1;
}

void SceneRenderer::collect(const engine::MeshRenderer& renderer) {
  if (!renderer.enabled() || !renderer.owner_runs()) return;
  const glm::mat4& matrix = renderer.object().world_matrix();
  const float scale = largest_axis(matrix);
  if (!in_view(renderer.primitive, matrix, scale)) return;
  const engine::Material& material = renderer.material;
  items_.push_back({material.color.a < 1.0f, renderer.primitive, detail_for(renderer.primitive, matrix, scale),
                    material.main_texture.get(), level_for(renderer, matrix), &renderer, collected_.size()});
  Instance& instance = collected_.emplace_back();
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(matrix));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) instance.model[row * 4 + column] = matrix[column][row];
    for (int column = 0; column < 3; ++column) instance.normal[row * 3 + column] = normal[column][row];
  }
  std::copy_n(&material.color.r, 4, instance.color);
  std::copy_n(&material.emission.r, 3, instance.emission);
  instance.uv_offset[0] = material.main_texture_offset.x;
  instance.uv_offset[1] = material.main_texture_offset.y;
  instance.uv_tiling[0] = material.main_texture_tiling.x;
  instance.uv_tiling[1] = material.main_texture_tiling.y;
}

void SceneRenderer::draw_batch(const Mesh& mesh, std::size_t first, std::size_t count) {
  glBindVertexArray(mesh.vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  // ES 3.0 has no base instance: point the per-copy attributes at this batch's first copy.
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = first * sizeof(Instance);
  auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
  };
  for (GLuint row = 0; row < 3; ++row) {
    attribute(3 + row, 4, offsetof(Instance, model) + row * 4 * sizeof(float));
    attribute(6 + row, 3, offsetof(Instance, normal) + row * 3 * sizeof(float));
  }
  attribute(9, 4, offsetof(Instance, color));
  attribute(10, 3, offsetof(Instance, emission));
  attribute(11, 2, offsetof(Instance, uv_offset));
  attribute(12, 2, offsetof(Instance, uv_tiling));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

SceneDrawStats SceneRenderer::draw(const engine::World& world, int width, int height) {
  prepare(world, width, height);
  return submit();
}

void SceneRenderer::prepare(const engine::World& world, int width, int height) {
  width_ = width;
  height_ = height;
  items_.clear();
  collected_.clear();
  instances_.clear();
  light_ = nullptr;
  camera_ = engine::Camera::main(world);
  if (!camera_ || width <= 0 || height <= 0) return;
  view_projection_ = camera_view_projection(*camera_, static_cast<float>(width) / static_cast<float>(height));
  frustum_ = frustum_planes(view_projection_);
  const float view_height = camera_->orthographic ? 2.0f * camera_->orthographic_size
                                                  : 2.0f * std::tan(glm::radians(camera_->field_of_view) * 0.5f);
  pixels_per_unit_ = static_cast<float>(height) / view_height;
  light_ = engine::oldest_drawn(world.render_lists().lights, [](const engine::DirectionalLight&) { return true; });
  // The renderers and their objects lie scattered over the heap, and with thousands of them
  // the walk waits mostly on memory: each renderer, then its object, is asked for a few turns
  // before it is read.
  const auto& renderers = world.render_lists().meshes.items();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i + 2 * kPrefetchAhead < renderers.size() && renderers[i + 2 * kPrefetchAhead]) {
      prefetch(*renderers[i + 2 * kPrefetchAhead]);
    }
    if (i + kPrefetchAhead < renderers.size() && renderers[i + kPrefetchAhead]) {
      prefetch(renderers[i + kPrefetchAhead]->object());
    }
    if (renderers[i]) collect(*renderers[i]);
  }
  // Untextured batches first, then textured ones: each shader is bound once per pass.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    const bool a_textured = a.texture_key != nullptr;
    const bool b_textured = b.texture_key != nullptr;
    return std::tie(a.transparent, a_textured, a.primitive, a.detail, a.texture_key, a.level) <
           std::tie(b.transparent, b_textured, b.primitive, b.detail, b.texture_key, b.level);
  });
  for (const Item& item : items_) instances_.push_back(collected_[item.instance]);
}

SceneDrawStats SceneRenderer::submit() {
  textures_.release_unused();
  const engine::Color background = camera_ ? camera_->background : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
  glViewport(0, 0, width_, height_);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SceneDrawStats stats;
  if (items_.empty()) return stats;

  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);

  // The camera looks along +z in a world whose handedness the GL eye space flips, so faces
  // stored as the meshes store them reach the screen clockwise.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glm::vec3 to_light{0.0f};
  glm::vec3 light_color{0.0f};
  glm::vec3 ambient{1.0f};
  if (light_) {
    to_light = -light_->object().forward();
    light_color = rgb(light_->color) * light_->intensity;
    ambient = rgb(light_->ambient);
  }
  set_lighting(*textured_, view_projection_, to_light, light_color, ambient);
  glUniform1i(textured_->uniform("u_texture"), 0);
  set_lighting(*plain_, view_projection_, to_light, light_color, ambient);
  const GlShader* bound = plain_.get();
  glActiveTexture(GL_TEXTURE0);
  const GLuint white = textures_.get(nullptr);

  for (std::size_t first = 0; first < items_.size();) {
    const Item& head = items_[first];
    std::size_t end = first + 1;
    while (end < items_.size() && items_[end].transparent == head.transparent &&
           items_[end].primitive == head.primitive && items_[end].detail == head.detail &&
           items_[end].texture_key == head.texture_key && items_[end].level == head.level) {
      ++end;
    }
    const GlShader* shader = head.texture_key ? textured_.get() : plain_.get();
    if (shader != bound) {
      glUseProgram(shader->program());
      bound = shader;
    }
    GLuint texture = 0;
    if (head.texture_key) {
      texture = textures_.get(head.renderer->material.main_texture);
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    if (head.transparent) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    // A picture that could not be read is drawn from the one-level white texture as it is.
    const bool one_level = head.level >= 0 && texture != white;
    if (one_level) {
      glBindSampler(0, one_level_sampler_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, head.level);
    }
    const Mesh& mesh = meshes_[slot(head.primitive)][slot(head.detail)];
    draw_batch(mesh, first, end - first);
    // The texture's other users (the UI, other copies) read it from its full-size level.
    if (one_level) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
      glBindSampler(0, 0);
    }
    ++stats.draw_calls;
    stats.triangles += static_cast<long>(mesh.index_count / 3) * static_cast<long>(end - first);
    first = end;
  }
  stats.meshes = static_cast<int>(items_.size());
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return stats;
}

}  // namespace platform
