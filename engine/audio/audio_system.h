#pragma once
// The world's audio: keeps the list of live audio sources, reports their plays, stops and
// parameter changes to the backend, and ends non-looping clips once they have played through
// (clip length divided by pitch, in real time: a paused game does not hold sounds back).
// A pitch of 0 or below holds a clip where it is.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/world_system.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() const { return *backend_; }

  // Advances every playing clip by the frame's real time and ends those that are over.
  void frame_begin(World& world) override;
  // Sends the volume, pitch, pan and loop changes made during the frame.
  void late_frame(World& world) override;

 private:
  friend class AudioSource;
  struct Entry {
    AudioSource* source;
    AudioPlayback sent;  // what the backend was last told
  };

  void add_source(AudioSource& source);
  void remove_source(AudioSource& source);
  void source_started(AudioSource& source);
  void source_stopped(AudioSource& source);
  Entry* entry(const AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Entry> sources_;
};

}  // namespace engine
