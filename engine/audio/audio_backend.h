#pragma once
// What the audio system tells the sound device. The world's AudioSystem owns one backend and
// reports every change of an audio source to it: the desktop plays through the sound card,
// headless runs record the requests. A source handed to the backend stays valid until the
// backend gets source_stopped for it (or the backend itself is destroyed).
#include <memory>

#include "engine/resources/assets.h"

namespace engine {

class AudioSource;

// The sound a source asks for: a clip and how to play it.
struct AudioPlayback {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0 to 1
  float pitch = 1.0f;   // playback speed factor, 1 = normal
  float pan = 0.0f;     // -1 left to 1 right
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The source plays playback.clip from its start, replacing whatever it played.
  virtual void source_started(const AudioSource& source, const AudioPlayback& playback) = 0;
  // The source went silent: stopped, its clip ended, or the source is being removed.
  virtual void source_stopped(const AudioSource& source) = 0;
  // Volume, pitch, pan or loop of a playing source changed; the clip plays on where it is.
  virtual void source_changed(const AudioSource& source, const AudioPlayback& playback) = 0;
};

}  // namespace engine
