#include "platform/gles/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lines.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/world.h"
#include "platform/gles/font.h"
#include "platform/gles/text_layout.h"
#include "platform/gles/visible_parts.h"

namespace platform {

namespace {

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

// Images sample their texture (rows from the top, as uploaded) tinted by the fill colour.
constexpr const char* kImageFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_image;
in vec2 v_uv;
in vec4 v_fill;
out vec4 o_color;
void main() { o_color = texture(u_image, v_uv) * v_fill; }
)";

// Images of a plain white picture, or of none, are their fill colour: without reading the
// texture, which is most of a full-screen shade's cost under the software rasteriser.
constexpr const char* kFillFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 v_fill;
out vec4 o_color;
void main() { o_color = v_fill; }
)";

// Text reads the distance field (its coordinates in atlas texels): fill inside the edge,
// outline colour out to the outline edge. A program of its own: under the software
// rasteriser one program doing both kinds pays for both on every pixel.
constexpr const char* kTextFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
uniform vec2 u_atlas_size;
in vec2 v_uv;
in vec4 v_fill;
in vec4 v_outline;
in vec2 v_edges;
out vec4 o_color;
void main() {
  float smoothing = v_edges.x;
  float distance = texture(u_atlas, v_uv / u_atlas_size).r;
  float fill = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
  float shape = smoothstep(v_edges.y - smoothing, v_edges.y + smoothing, distance);
  vec4 color = mix(v_outline, v_fill, fill);
  o_color = vec4(color.rgb, color.a * shape);
}
)";

// Outline thickness as a share of the text's pixel size, and the least of it.
constexpr float kOutlineShare = 0.07f;
constexpr float kLeastOutline = 1.0f;

void set_color(float (&target)[4], const engine::Color& color) {
  target[0] = color.r;
  target[1] = color.g;
  target[2] = color.b;
  target[3] = color.a;
}

}  // namespace

float FontMetricsOf::advance(char32_t character, float size) const {
  return font_.glyph(character).advance * size / Font::kReferenceSize;
}

float FontMetricsOf::line_height(float size) const { return font_.line_height() * size / Font::kReferenceSize; }

std::unique_ptr<UiRenderer> UiRenderer::create(Font* font, TextureCache& textures, std::string& error) {
  auto image = std::make_unique<GlShader>(kVertexShader, kImageFragmentShader, error);
  if (!image->valid()) return nullptr;
  auto fill = std::make_unique<GlShader>(kVertexShader, kFillFragmentShader, error);
  if (!fill->valid()) return nullptr;
  auto text = std::make_unique<GlShader>(kVertexShader, kTextFragmentShader, error);
  if (!text->valid()) return nullptr;
  return std::unique_ptr<UiRenderer>(
      new UiRenderer(font, textures, std::move(image), std::move(fill), std::move(text)));
}

UiRenderer::UiRenderer(Font* font, TextureCache& textures, std::unique_ptr<GlShader> image_shader,
                       std::unique_ptr<GlShader> fill_shader, std::unique_ptr<GlShader> text_shader)
    : font_(font),
      image_shader_(std::move(image_shader)),
      fill_shader_(std::move(fill_shader)),
      text_shader_(std::move(text_shader)),
      textures_(textures) {
  if (font_) font_metrics_ = std::make_unique<FontMetricsOf>(*font_);
  // The cache's textures repeat for the scene; sprites are clamped, so their edges do not
  // bleed in from the other side.
  // Quads drawn at or above their pictures' size read the full-size level alone, as the
  // magnifying filter would: a sampler without levels spares the rasteriser the level of
  // detail on each of their pixels.
  const GLint min_filters[] = {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR};
  GLuint* samplers[] = {&clamped_sampler_, &magnified_sampler_};
  for (int index = 0; index < 2; ++index) {
    GLuint& sampler = *samplers[index];
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, min_filters[index]);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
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
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, fill)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, outline)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, smoothing)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteTextures(1, &atlas_texture_);
  glDeleteSamplers(1, &clamped_sampler_);
  glDeleteSamplers(1, &magnified_sampler_);
}

const engine::FontMetrics& UiRenderer::metrics() const {
  if (font_metrics_) return *font_metrics_;
  return engine::approximate_font_metrics();
}

void UiRenderer::add_quad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max, const Vertex& style) {
  auto corner = [&](float x, float y, float u, float v) {
    Vertex vertex = style;
    vertex.x = x;
    vertex.y = y;
    vertex.u = u;
    vertex.v = v;
    vertices_.push_back(vertex);
  };
  const bool first_of_run = vertices_.size() == run_start_;
  run_min_ = first_of_run ? glm::min(min, max) : glm::min(run_min_, glm::min(min, max));
  run_max_ = first_of_run ? glm::max(min, max) : glm::max(run_max_, glm::max(min, max));
  corner(min.x, min.y, uv_min.x, uv_min.y);
  corner(max.x, min.y, uv_max.x, uv_min.y);
  corner(max.x, max.y, uv_max.x, uv_max.y);
  corner(min.x, min.y, uv_min.x, uv_min.y);
  corner(max.x, max.y, uv_max.x, uv_max.y);
  corner(min.x, max.y, uv_min.x, uv_max.y);
}

UiDrawStats UiRenderer::draw(const engine::World& world, int width, int height) {
  UiDrawStats stats;
  engine::ui_draw_list(world, metrics(), items_);
  if (items_.empty()) return stats;
  begin(width, height);
  for (const engine::UiDrawItem& item : items_) {
    if (item.image) {
      if (item.color.a <= 0.0f) continue;
      add_rect(item.rect.min, item.rect.max, item.color, item.image->sprite);
      ++stats.items;
    } else if (item.text && !item.text->text.empty()) {
      const bool outline = item.text->outline && item.outline_color.a > 0.0f;
      if (item.color.a <= 0.0f && !outline) continue;
      // The lines the layout fitted the size with, so both always agree.
      add_lines(item.lines, item.rect.min, item.rect.max, static_cast<float>(item.font_size) * item.pixels_per_unit.y,
                item.text->alignment, item.color, outline ? &item.outline_color : nullptr);
      ++stats.items;
    }
  }
  stats.draw_calls = end();
  return stats;
}

void UiRenderer::begin(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GlShader* shader : {image_shader_.get(), fill_shader_.get(), text_shader_.get()}) {
    glUseProgram(shader->program());
    glUniform2f(shader->uniform("u_screen"), static_cast<float>(width), static_cast<float>(height));
  }
  glUniform1i(text_shader_->uniform("u_atlas"), 0);
  glUseProgram(image_shader_->program());
  glUniform1i(image_shader_->uniform("u_image"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertex_array_);
  vertices_.clear();
  runs_.clear();
  run_places_.clear();
  run_start_ = 0;
  queued_ = Queued::Images;
  bound_image_ = 0;
  bound_sampler_ = 0;
}

int UiRenderer::end() {
  close_run();
  const int draw_calls = draw_runs();
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return draw_calls;
}

void UiRenderer::add_rect(glm::vec2 min, glm::vec2 max, const engine::Color& color,
                          const std::shared_ptr<const engine::Sprite>& sprite) {
  const std::shared_ptr<const engine::Texture>& picture = sprite ? sprite->texture : nullptr;
  glm::vec2 uv_min{0.0f, 1.0f};  // bottom-left; v counts rows from the top
  glm::vec2 uv_max{1.0f, 0.0f};
  glm::vec2 texels{1.0f};
  if (picture) texels = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
  if (picture && sprite->rect.z > 0.0f && sprite->rect.w > 0.0f) {
    uv_min = {sprite->rect.x / texels.x, 1.0f - sprite->rect.y / texels.y};
    uv_max = {(sprite->rect.x + sprite->rect.z) / texels.x, 1.0f - (sprite->rect.y + sprite->rect.w) / texels.y};
    texels = {sprite->rect.z, sprite->rect.w};
  }
  const LevelSpan sampled = sampled_levels(texels, max - min);
  // Levels past the one a quad reads first are small; a copy keeps all of them once any quad
  // shrinks it, rather than being uploaded again for each.
  const CachedTexture& texture = textures_.get(picture, {sampled.first, sampled.last > 0 ? LevelSpan::kLast : 0});
  Vertex style{};
  set_color(style.fill, color);
  if (!picture || texture.clear.white()) {
    if (queued_ != Queued::Fills) {
      close_run();
      queued_ = Queued::Fills;
    }
    add_quad(min, max, uv_min, uv_max, style);
    return;
  }
  const GLuint sampler = sampled.last == 0 ? magnified_sampler_ : clamped_sampler_;
  if (queued_ != Queued::Images || texture.name != bound_image_ || sampler != bound_sampler_) {
    close_run();
    queued_ = Queued::Images;
    bound_image_ = texture.name;
    bound_sampler_ = sampler;
  }
  visible_parts(texture.clear, sampled, {min, max, uv_min, uv_max}, parts_);
  for (const QuadPart& part : parts_) add_quad(part.min, part.max, part.uv_min, part.uv_max, style);
}

void UiRenderer::add_text(std::string_view text, glm::vec2 min, glm::vec2 max, float pixel_size,
                          engine::TextAlignment alignment, const engine::Color& color,
                          const engine::Color* outline_color) {
  if (text.empty() || pixel_size <= 0.0f) return;
  add_lines(engine::break_lines(metrics(), text, pixel_size, max.x - min.x), min, max, pixel_size, alignment, color,
            outline_color);
}

void UiRenderer::add_lines(const std::vector<engine::TextLine>& lines, glm::vec2 min, glm::vec2 max, float pixel_size,
                           engine::TextAlignment alignment, const engine::Color& color,
                           const engine::Color* outline_color) {
  if (pixel_size <= 0.0f) return;
  if (!font_) {
    if (!no_font_logged_) engine::warn("UI: no DejaVu Sans font installed (fonts-dejavu-core); text is not drawn");
    no_font_logged_ = true;
    return;
  }
  if (queued_ != Queued::Text) {
    close_run();
    queued_ = Queued::Text;
  }
  const float scale = pixel_size / Font::kReferenceSize;
  Vertex style{};
  style.smoothing = 0.5f / scale * Font::distance_per_pixel();
  style.outline_edge = 0.5f;
  set_color(style.fill, color);
  set_color(style.outline, color);
  if (outline_color) {
    const float outline = std::max(kLeastOutline, kOutlineShare * pixel_size);
    style.outline_edge = std::max(0.0f, 0.5f - outline / scale * Font::distance_per_pixel());
    set_color(style.outline, *outline_color);
  }
  // Distances a step of the least byte below where the outline (or the fill) starts give no
  // coverage whatever the filter makes of them: the quads leave out the texels that only
  // hold those, which were most of each glyph's padding.
  const float least_shown = std::floor((style.outline_edge - style.smoothing) * 255.0f);
  const auto least_value = static_cast<std::uint8_t>(least_shown > 0.0f ? std::min(least_shown, 255.0f) : 0.0f);
  const glm::vec2 size = max - min;
  const float line_height = metrics().line_height(pixel_size);
  const float block = static_cast<float>(lines.size()) * line_height;
  const float h_fraction = engine::horizontal_fraction(alignment);
  float top = min.y + (size.y - block) * engine::vertical_fraction(alignment) + block;
  // Each line is placed across the rectangle on its own, by its width as drawn.
  for (const engine::TextLine& line : lines) {
    const float left = min.x + (size.x - measure_text(*font_, line.text, pixel_size).x) * h_fraction;
    for (const GlyphQuad& quad : layout_text(*font_, line.text, pixel_size, {left, top}, least_value)) {
      add_quad(quad.min, quad.max, quad.uv_min, quad.uv_max, style);
    }
    top -= line_height;
  }
}

void UiRenderer::close_run() {
  if (vertices_.size() == run_start_) return;
  runs_.push_back({queued_, bound_image_, bound_sampler_, run_start_, vertices_.size() - run_start_});
  // Text and fills have one state each whatever the image state last was; images, their
  // texture and sampler (a texture's name is never 0, so never one of those two).
  std::uint64_t state = static_cast<std::uint64_t>(bound_image_) << 32 | bound_sampler_;
  if (queued_ == Queued::Text) state = 0;
  if (queued_ == Queued::Fills) state = 1;
  run_places_.push_back({state, run_min_, run_max_});
  run_start_ = vertices_.size();
}

int UiRenderer::draw_runs() {
  if (runs_.empty()) return 0;
  gather_draws(run_places_, draw_order_, draws_);
  drawn_.clear();
  for (std::size_t run : draw_order_) {
    const auto first = vertices_.begin() + static_cast<std::ptrdiff_t>(runs_[run].first);
    drawn_.insert(drawn_.end(), first, first + static_cast<std::ptrdiff_t>(runs_[run].count));
  }
  // One upload for the frame: the software driver waits for its rasteriser before it replaces
  // a buffer that queued draws still read, so a buffer per draw would stall it at each. The
  // buffer is written over rather than made anew each frame (the last frame's draws are done
  // by the time it is presented); it grows to the largest frame's vertices and stays.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  const std::size_t bytes = drawn_.size() * sizeof(Vertex);
  if (bytes > buffer_bytes_) {
    buffer_bytes_ = std::max(bytes, 2 * buffer_bytes_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer_bytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), drawn_.data());
  std::size_t first_vertex = 0;
  for (const GatheredDraw& draw : draws_) {
    const Run& state = runs_[draw_order_[draw.first]];  // every run of a draw has its state
    std::size_t count = 0;
    for (std::size_t at = draw.first; at < draw.first + draw.count; ++at) count += runs_[draw_order_[at]].count;
    if (state.kind == Queued::Text) {
      glUseProgram(text_shader_->program());
      glBindSampler(0, 0);  // the atlas's own filtering
      glBindTexture(GL_TEXTURE_2D, atlas_texture_);
      if (uploaded_revision_ != font_->atlas_revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasWidth, font_->atlas_height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font_->atlas().data());
        uploaded_revision_ = font_->atlas_revision();
      }
      glUniform2f(text_shader_->uniform("u_atlas_size"), static_cast<float>(Font::kAtlasWidth),
                  static_cast<float>(font_->atlas_height()));
    } else if (state.kind == Queued::Fills) {
      glUseProgram(fill_shader_->program());
    } else {
      glUseProgram(image_shader_->program());
      glBindSampler(0, state.sampler);
      glBindTexture(GL_TEXTURE_2D, state.image);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first_vertex), static_cast<GLsizei>(count));
    first_vertex += count;
  }
  return static_cast<int>(draws_.size());
}

}  // namespace platform
