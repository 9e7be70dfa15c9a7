/*
 * Holds the canvas, blends colours onto it and turns the result into PNG bytes. Painters give a
 * signed-distance Shape and a colour or Shader; paint() works out how much of each pixel the shape
 * covers, and over() blends the colour by that amount. Colours stay floating point throughout and
 * are rounded to bytes only in encode_png().
 */
#include "tools/assetgen/image.h"

#include <algorithm>
#include <cmath>

// The writer is compiled into this file alone, its functions kept private to it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace assetgen {
namespace {

// Clamping comes before the conversion, since a brightened channel may exceed 1: 1.2 becomes 255,
// where 306 would wrap round to 50 in a byte.
std::uint8_t to_byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Has the signature the PNG writer expects of its callback; `context` is the vector that
// encode_png() passes along.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Alpha is mixed too, and t is not clamped, so values outside 0 to 1 extrapolate past the two
// colours.
Rgba mix(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Rgba shade(Rgba colour, float factor) { return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a}; }

Rgba with_alpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

Rgba over(Rgba top, Rgba bottom, float coverage) {
  const float top_alpha = std::clamp(top.a * coverage, 0.0f, 1.0f);
  const float alpha = top_alpha + bottom.a * (1.0f - top_alpha);
  // Both layers are fully transparent, and blend() below would divide by zero.
  if (alpha <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  // Each colour is weighted by its share of the alpha. White at coverage 0.5 over opaque black
  // gives grey 0.5, but over an empty pixel it stays pure white with alpha 0.5, so no dark fringe
  // appears.
  const auto blend = [&](float t, float b) { return (t * top_alpha + b * bottom.a * (1.0f - top_alpha)) / alpha; };
  return {blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b), alpha};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Image::fill(const Shader& shader) {
  // Ignores the old colour, so alpha is replaced as well instead of being blended.
  adjust([&shader](glm::vec2 point, Rgba) { return shader(point); });
}

void Image::adjust(const Filter& filter) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Pixels change in place, so a filter that reads neighbours from this same image would meet
      // some already changed.
      at(x, y) = filter({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, at(x, y));
    }
  }
}

void Image::paint(const Shape& shape, Rgba colour) {
  paint(shape, [colour](glm::vec2) { return colour; });
}

void Image::paint(const Shape& shape, const Shader& shader) {
  const Bounds& bounds = shape.bounds();
  // One extra pixel on each side keeps the soft edge, and clipping to the canvas lets shapes hang
  // over it. A shape wholly outside leaves an empty range.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.min.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.min.y)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.max.x)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.max.y)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The distance is negative inside the shape: -0.5 or less gives full coverage, 0 on the edge
      // gives half, and 0.5 or more gives none.
      const float coverage = std::clamp(0.5f - shape.distance(centre), 0.0f, 1.0f);
      if (coverage > 0.0f) at(x, y) = over(shader(centre), at(x, y), coverage);
    }
  }
}

std::vector<std::uint8_t> Image::encode_png(int channels) const {
  std::vector<std::uint8_t> raw;
  raw.reserve(pixels_.size() * static_cast<std::size_t>(channels));
  for (const Rgba& pixel : pixels_) {
    raw.push_back(to_byte(pixel.r));
    raw.push_back(to_byte(pixel.g));
    raw.push_back(to_byte(pixel.b));
    if (channels == 4) raw.push_back(to_byte(pixel.a));
  }
  std::vector<std::uint8_t> png;
  // Rows are packed without padding, so the stride is width times channels. It agrees with the
  // bytes pushed above only for 3 or 4 channels.
  stbi_write_png_to_func(append_bytes, &png, width_, height_, channels, raw.data(), width_ * channels);
  return png;
}

}  // namespace assetgen
