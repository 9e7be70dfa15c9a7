#pragma once
// A floating-point RGBA canvas that the painters draw on, and its PNG encoding.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/assetgen/shape.h"

namespace assetgen {

// Straight (not premultiplied) colour, channels 0 to 1.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

Rgba mix(Rgba from, Rgba to, float t);
// The colour scaled towards black (factor < 1) or brighter (factor > 1), alpha kept.
Rgba shade(Rgba colour, float factor);
Rgba with_alpha(Rgba colour, float alpha);
// `top` drawn over `bottom` with top's alpha times `coverage`.
Rgba over(Rgba top, Rgba bottom, float coverage = 1.0f);

// Colour of a point, for painting gradients and patterns inside a shape.
using Shader = std::function<Rgba(glm::vec2)>;
// New colour of a pixel from its centre point and its present colour.
using Filter = std::function<Rgba(glm::vec2, Rgba)>;

class Image {
 public:
  Image(int width, int height, Rgba fill = {0.0f, 0.0f, 0.0f, 0.0f});

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // Sets every pixel from its centre point (x + 0.5, y + 0.5), y growing downwards.
  void fill(const Shader& shader);
  void adjust(const Filter& filter);
  // Draws the shape over the image, anti-aliased over one pixel at its edge.
  void paint(const Shape& shape, Rgba colour);
  void paint(const Shape& shape, const Shader& shader);

  // PNG bytes with 3 (RGB, alpha dropped) or 4 channels.
  std::vector<std::uint8_t> encode_png(int channels) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace assetgen
