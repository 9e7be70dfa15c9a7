#pragma once
// Draws the world's UI over the frame, in the order of engine::ui_draw_list: images (a sprite
// tinted by its colour, or a plain colour fill) and text labels (best-fit size, wrapped lines,
// alignment, outline) from one distance-field font. Images with one texture share a draw call,
// and so do text labels, where nothing drawn between them overlaps (gathered_draws.h).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/resources/assets.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lines.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/gles/gathered_draws.h"
#include "platform/gles/gl_shader.h"
#include "platform/gles/texture_cache.h"
#include "platform/gles/visible_parts.h"

namespace engine {
class World;
}

namespace platform {

class Font;

// The engine's text measurement, by the glyph advances of a loaded font.
class FontMetricsOf final : public engine::FontMetrics {
 public:
  explicit FontMetricsOf(Font& font) : font_(font) {}
  float advance(char32_t character, float size) const override;
  float line_height(float size) const override;

 private:
  Font& font_;
};

struct UiDrawStats {
  int draw_calls = 0;
  int items = 0;  // images and text labels drawn
};

class UiRenderer {
 public:
  // Needs a current GL context. font may be null: text labels are then not drawn (said once in
  // the log) and best fit uses approximate metrics. Sprites come from textures (the scene
  // renderer's), which must outlive the renderer. nullptr with the reason when the shader
  // does not build.
  static std::unique_ptr<UiRenderer> create(Font* font, TextureCache& textures, std::string& error);
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  // Draws over the current framebuffer of width x height pixels.
  UiDrawStats draw(const engine::World& world, int width, int height);
  const engine::FontMetrics& metrics() const;

  // Drawing of its own (the advert card), in screen pixels from the bottom-left: begin, add
  // rectangles and labels back to front, end. end returns the draw calls made.
  void begin(int width, int height);
  void add_rect(glm::vec2 min, glm::vec2 max, const engine::Color& color,
                const std::shared_ptr<const engine::Sprite>& sprite = nullptr);
  // A label at pixel_size placed in the rectangle by alignment, its words wrapped to the
  // rectangle's width; with an outline when outline_color is given.
  void add_text(std::string_view text, glm::vec2 min, glm::vec2 max, float pixel_size, engine::TextAlignment alignment,
                const engine::Color& color, const engine::Color* outline_color = nullptr);
  int end();

 private:
  struct Vertex {
    float x, y, u, v;
    float fill[4];
    float outline[4];
    float smoothing;     // text: half the anti-aliased edge in distance units
    float outline_edge;  // text: distance where the outline ends (0.5 without one)
  };

  enum class Queued { Images, Fills, Text };  // fills: images of a plain white picture, or none

  UiRenderer(Font* font, TextureCache& textures, std::unique_ptr<GlShader> image_shader,
             std::unique_ptr<GlShader> fill_shader, std::unique_ptr<GlShader> text_shader);
  // Lines already broken, stacked a line height apart and placed like add_text's.
  void add_lines(const std::vector<engine::TextLine>& lines, glm::vec2 min, glm::vec2 max, float pixel_size,
                 engine::TextAlignment alignment, const engine::Color& color, const engine::Color* outline_color);
  void add_quad(glm::vec2 min, glm::vec2 max, glm::vec2 uv_min, glm::vec2 uv_max, const Vertex& style);
  // Ends the run of vertices queued since the last one with one drawing state.
  void close_run();
  // Gathers the frame's runs into draw calls (gathered_draws.h), uploads their vertices at once
  // and draws them; returns the draw calls made.
  int draw_runs();

  Font* font_;
  std::unique_ptr<FontMetricsOf> font_metrics_;
  std::unique_ptr<GlShader> image_shader_;
  std::unique_ptr<GlShader> fill_shader_;
  std::unique_ptr<GlShader> text_shader_;
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  std::size_t buffer_bytes_ = 0;  // the vertex buffer's size
  GLuint atlas_texture_ = 0;
  GLuint clamped_sampler_ = 0;    // images: the cache's textures, clamped at their edges
  GLuint magnified_sampler_ = 0;  // the same without levels, for quads drawn at or above their size
  int uploaded_revision_ = -1;
  bool no_font_logged_ = false;
  Queued queued_ = Queued::Images;  // what the open run's vertices are
  GLuint bound_image_ = 0;          // the texture the open run's image quads sample
  GLuint bound_sampler_ = 0;        // and the sampler they read it with
  TextureCache& textures_;
  // A run of the frame's vertices with one drawing state: images of one texture and sampler,
  // fills, or text.
  struct Run {
    Queued kind;
    GLuint image;
    GLuint sampler;
    std::size_t first;
    std::size_t count;
  };
  std::vector<Vertex> vertices_;  // this frame's, in the order added
  std::vector<Run> runs_;
  std::vector<QuadRun> run_places_;  // each run's state and screen rectangle
  std::size_t run_start_ = 0;        // where the open run's vertices begin
  glm::vec2 run_min_{0.0f};          // the open run's screen rectangle so far
  glm::vec2 run_max_{0.0f};
  std::vector<Vertex> drawn_;  // the frame's vertices in the order drawn
  std::vector<std::size_t> draw_order_;
  std::vector<GatheredDraw> draws_;
  std::vector<engine::UiDrawItem> items_;  // this frame's, kept for their storage
  std::vector<QuadPart> parts_;            // of the image being added, kept for their storage
};

}  // namespace platform
