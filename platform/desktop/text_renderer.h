#pragma once
// Draws text over the frame: a fill colour and an optional outline, at any size, from one
// font's distance-field atlas. Text is queued and drawn in one call per flush.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include "engine/color.h"
#include "platform/desktop/gl_shader.h"

namespace platform {

class Font;

struct TextStyle {
  float size = 16.0f;  // pixel height
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
  float outline_width = 0.0f;  // pixels; 0 for none
};

class TextRenderer {
 public:
  // Needs a current GL context; nullptr with the reason when the shader does not build.
  static std::unique_ptr<TextRenderer> create(Font& font, std::string& error);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  Font& font() const { return font_; }
  // Queues text whose first line's box has its top-left corner at top_left, in pixels from
  // the bottom-left of the frame.
  void add(std::string_view text, glm::vec2 top_left, const TextStyle& style);
  // Draws the queued text over a width x height frame and empties the queue; returns the
  // number of draw calls made (0 or 1).
  int flush(int width, int height);

 private:
  struct Vertex {
    float x, y, u, v;
    float fill[4];
    float outline[4];
    float smoothing;     // half the width of the anti-aliased edge, in distance units
    float outline_edge;  // distance value where the outline ends (0.5 without an outline)
  };

  TextRenderer(Font& font, std::unique_ptr<GlShader> shader);

  Font& font_;
  std::unique_ptr<GlShader> shader_;
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint atlas_texture_ = 0;
  int uploaded_revision_ = -1;
  std::vector<Vertex> vertices_;
};

}  // namespace platform
