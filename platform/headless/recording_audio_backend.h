#pragma once
// An audio backend for headless runs and tests: plays nothing, records every sound request
// (which object, which clip, volume, pitch, pan, loop, and the game time it came at) and keeps
// what each source is playing now.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {
class World;
}

namespace platform {

struct RecordedPlay {
  std::string object;  // name of the source's scene object
  std::string clip;    // resource path of the clip
  float volume = 1.0f;
  float pitch = 1.0f;
  float pan = 0.0f;
  bool loop = false;
  double time = 0.0;  // game time of the request
};

class RecordingAudioBackend : public engine::AudioBackend {
 public:
  explicit RecordingAudioBackend(const engine::World& world) : world_(world) {}

  void source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) override;
  void source_stopped(const engine::AudioSource& source) override;
  void source_changed(const engine::AudioSource& source, const engine::AudioPlayback& playback) override;

  // Every play, oldest first.
  const std::vector<RecordedPlay>& plays() const { return plays_; }
  // What the source plays now, as last reported; nullptr when it is silent.
  const engine::AudioPlayback* now_playing(const engine::AudioSource& source) const;

 private:
  const engine::World& world_;
  std::vector<RecordedPlay> plays_;
  std::map<const engine::AudioSource*, engine::AudioPlayback> playing_;
};

}  // namespace platform
