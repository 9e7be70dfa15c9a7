/*
 * Draws text from a distance field atlas, in which each texel tells how far it lies from a glyph's
 * edge, so one atlas serves many sizes and outlines. add lays a string out and queues six vertices
 * per glyph with their colours and edge settings. flush uploads the atlas if it has changed, draws
 * the whole queue in one call and empties it. Strings of different size and colour share that call
 * because their style travels in the vertices.
 */
#include "platform/desktop/text_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/desktop/font.h"
#include "platform/desktop/text_layout.h"

namespace platform {

namespace {

// Positions are pixels with y up from the bottom: on a screen 1280 wide, x = 640 becomes 640 /
// 1280 * 2 - 1 = 0, the middle of clip space.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 a_position_uv;
layout(location = 1) in vec4 a_fill;
layout(location = 2) in vec4 a_outline;
layout(location = 3) in vec2 a_edges;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_fill;
out vec4 v_outline;
out vec2 v_edges;
void main() {
  v_uv = a_position_uv.zw;
  v_fill = a_fill;
  v_outline = a_outline;
  v_edges = a_edges;
  gl_Position = vec4(a_position_uv.xy / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
uniform vec2 u_atlas_size;
in vec2 v_uv;
in vec4 v_fill;
in vec4 v_outline;
in vec2 v_edges;
out vec4 o_color;
void main() {
  float distance = texture(u_atlas, v_uv / u_atlas_size).r;
  float smoothing = v_edges.x;
  float fill = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
  float shape = smoothstep(v_edges.y - smoothing, v_edges.y + smoothing, distance);
  vec4 color = mix(v_outline, v_fill, fill);
  o_color = vec4(color.rgb, color.a * shape);
}
)";

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::create(Font& font, std::string& error) {
  auto shader = std::make_unique<GlShader>(kVertexShader, kFragmentShader, error);
  if (!shader->valid()) return nullptr;
  return std::unique_ptr<TextRenderer>(new TextRenderer(font, std::move(shader)));
}

TextRenderer::TextRenderer(Font& font, std::unique_ptr<GlShader> shader) : font_(font), shader_(std::move(shader)) {
  glGenTextures(1, &atlas_texture_);
  glBindTexture(GL_TEXTURE_2D, atlas_texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // The vertex array records the buffer bound at this call along with the layout, so the buffer
  // has to be bound first. The locations match those in the vertex shader.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, fill)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, outline)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, smoothing)));
  glBindVertexArray(0);
}

TextRenderer::~TextRenderer() {
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteTextures(1, &atlas_texture_);
}

void TextRenderer::add(std::string_view text, glm::vec2 top_left, const TextStyle& style) {
  if (style.size <= 0.0f) return;
  // Screen pixels per reference pixel of the atlas.
  const float scale = style.size / Font::kReferenceSize;
  // Half a screen pixel, expressed as a distance in the atlas, so the edge blurs over about one
  // pixel at any size. At half the reference size scale is 0.5, and the half pixel spans one atlas
  // pixel.
  const float smoothing = 0.5f / scale * Font::distance_per_pixel();
  // A wider outline lowers the threshold and so reaches further out from the glyph; it stops at 0,
  // the smallest value the atlas can hold.
  const float outline_edge = std::max(0.0f, 0.5f - style.outline_width / scale * Font::distance_per_pixel());
  const engine::Color& fill = style.color;
  // Without an outline the fill colour stands in, so the softened edge doesn't mix in a foreign
  // colour.
  const engine::Color& outline = style.outline_width > 0.0f ? style.outline_color : style.color;
  for (const GlyphQuad& quad : layout_text(font_, text, style.size, top_left)) {
    auto corner = [&](float x, float y, float u, float v) {
      vertices_.push_back({x, y, u, v, {fill.r, fill.g, fill.b, fill.a},
                           {outline.r, outline.g, outline.b, outline.a}, smoothing, outline_edge});
    };
    // Two triangles that share the diagonal from min to max.
    corner(quad.min.x, quad.min.y, quad.uv_min.x, quad.uv_min.y);
    corner(quad.max.x, quad.min.y, quad.uv_max.x, quad.uv_min.y);
    corner(quad.max.x, quad.max.y, quad.uv_max.x, quad.uv_max.y);
    corner(quad.min.x, quad.min.y, quad.uv_min.x, quad.uv_min.y);
    corner(quad.max.x, quad.max.y, quad.uv_max.x, quad.uv_max.y);
    corner(quad.min.x, quad.max.y, quad.uv_min.x, quad.uv_max.y);
  }
}

int TextRenderer::flush(int width, int height) {
  if (vertices_.empty()) return 0;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_texture_);
  // The atlas is sent again only when its revision has moved, which spares an upload on frames
  // without new glyphs.
  if (uploaded_revision_ != font_.atlas_revision()) {
    // Texels are one byte each; GL's default of 4 would expect padded rows for widths that are not
    // a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasWidth, font_.atlas_height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font_.atlas().data());
    uploaded_revision_ = font_.atlas_revision();
  }
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(shader_->program());
  glUniform2f(shader_->uniform("u_screen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(shader_->uniform("u_atlas"), 0);
  glUniform2f(shader_->uniform("u_atlas_size"), static_cast<float>(Font::kAtlasWidth),
              static_cast<float>(font_.atlas_height()));
  glBindVertexArray(vertex_array_);
  // The array buffer binding is not part of the vertex array, so it is set again before the
  // upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Emptied so that the next flush doesn't draw this text again; the vector keeps its memory for
  // the next frame.
  vertices_.clear();
  return 1;
}

}  // namespace platform
