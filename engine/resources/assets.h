#pragma once
// The asset kinds the resource system loads. Assets are shared and read-only once loaded;
// everything holding one keeps a shared_ptr. Object templates are scene objects of the world
// (World::create_template) and are held by pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class SceneObject;

// An RGBA8 image, rows from the top. A renderer that has its own copy of the pixels (a GPU
// texture) may free the CPU copy with release_pixels(); path, size and the texture itself stay,
// so sprites and materials that hold it are unaffected. Nothing else releases them, so loads
// that are never drawn (headless runs, tests) keep their pixels.
struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  // width * height * 4 bytes; empty once released. Mutable so that the holder of a shared,
  // read-only texture can release it.
  mutable std::vector<std::uint8_t> pixels;

  bool has_pixels() const {
    return width > 0 && height > 0 && pixels.size() >= static_cast<std::size_t>(width) * height * 4;
  }
  void release_pixels() const;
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

// What a resource file holds. A PNG is a texture (a sprite is a view of one); scene files are
// no asset and are never returned by untyped loads.
enum class ResourceKind { None, Template, Texture, AudioClip, Animation, Scene };

const char* resource_kind_name(ResourceKind kind);

// An asset loaded without naming its kind: the kind found and the matching member.
struct Asset {
  std::string name;  // the asset's own name, the last segment of its path
  std::string path;
  ResourceKind kind = ResourceKind::None;  // None: nothing usable there
  SceneObject* object_template = nullptr;
  std::shared_ptr<const Texture> texture;
  std::shared_ptr<const AudioClip> audio_clip;
  std::shared_ptr<const AnimationClip> animation;
  explicit operator bool() const { return kind != ResourceKind::None; }
};

}  // namespace engine
