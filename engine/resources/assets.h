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

// An RGBA8 image, rows from the top. One read from a file keeps only the file's name and the
// picture's size: a renderer reads and decodes the PNG (decoded_pixels) only while it uploads
// the texture, so the GPU copy is the only one in memory. One made in code holds its pixels.
struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // made in code
  std::string file;                  // the PNG it was read from, checked whole (png_check.h), of width x height
};

// The texture's RGBA8 pixels: read again from its PNG file, or a copy of its own; empty when it
// has neither, the file no longer holds a PNG of width x height (with a warning naming it), or
// its pixels do not fill width x height.
std::vector<std::uint8_t> decoded_pixels(const Texture& texture);

// A picture for UI images: a texture and the rectangle of it to show (pixels, from bottom-left).
struct Sprite {
  std::string path;
  std::shared_ptr<const Texture> texture;
  glm::vec4 rect{0.0f};  // x, y, width, height
};

// Mono or stereo 16-bit PCM. One read from a file keeps only the file's name, its format and
// its length: a sound backend reads the samples again (decoded_samples) when it first plays the
// clip, so clips never played take no room. One made in code holds its samples.
struct AudioClip {
  std::string path;
  int sample_rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved; made in code
  std::string file;                   // the WAV it was read from, checked whole (wav_reader.h)
  std::size_t file_samples = 0;       // the file's samples, of all channels
  std::size_t sample_count() const { return file.empty() ? samples.size() : file_samples; }
  float length_seconds() const {
    return sample_rate > 0 && channels > 0
               ? static_cast<float>(sample_count()) / static_cast<float>(sample_rate * channels)
               : 0.0f;
  }
};

// The clip's interleaved samples: read again from its WAV file, or a copy of its own; empty when
// the file no longer holds the clip's format and length (with a warning naming it).
std::vector<std::int16_t> decoded_samples(const AudioClip& clip);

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
