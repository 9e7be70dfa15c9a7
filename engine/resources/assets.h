#pragma once
// The asset kinds the resource system loads. Assets are shared and read-only once loaded;
// everything holding one keeps a shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// An RGBA8 image, rows from the top.
struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A picture for UI images: a texture and the rectangle of it to show (pixels, from bottom-left).
struct Sprite {
  std::string path;
  std::shared_ptr<const Texture> texture;
  glm::vec4 rect{0.0f};  // x, y, width, height
};

// Mono or stereo 16-bit PCM.
struct AudioClip {
  std::string path;
  int sample_rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
  float length_seconds() const {
    return sample_rate > 0 && channels > 0
               ? static_cast<float>(samples.size()) / static_cast<float>(sample_rate * channels)
               : 0.0f;
  }
};

// An animation asset; loaded and kept, never played by the game.
struct AnimationClip {
  std::string path;
  float length_seconds = 0.0f;
};

}  // namespace engine
