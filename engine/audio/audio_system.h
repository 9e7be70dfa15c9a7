#pragma once
// The world's audio: keeps the list of live audio sources, reports their plays, stops and
// parameter changes to the backend, and ends non-looping clips once they have played through
// (clip length divided by pitch, in real time: a paused game does not hold sounds back).
// A pitch of 0 or below holds a clip where it is.
// Each source is heard at its own volume times the volume of its channel (music or effects,
// the player's two volumes, 0 to 1, full by default); a channel's change reaches every playing
// source of it at the end of the frame.
// It also keeps the run's sound book for every backend: how often each sound was started,
// and which sources loop now.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/world_system.h"

namespace engine {

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() const { return *backend_; }

  // The channel's volume, clamped to 0 to 1.
  void set_channel_volume(AudioChannel channel, float volume);
  float channel_volume(AudioChannel channel) const;
  // The source's playback as the backend hears it: its volume times its channel's.
  AudioPlayback heard(const AudioSource& source) const;

  // How many times each sound was started, by the name it was asked for under: a sound key,
  // or the clip's asset name for a plain play().
  const std::map<std::string, int, std::less<>>& start_counts() const { return start_counts_; }
  // The sources playing a looping clip now, in the order they joined the world.
  std::vector<const AudioSource*> looping_sources() const;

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
  void source_started(AudioSource& source, std::string_view request);
  void source_stopped(AudioSource& source);
  Entry* entry(const AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Entry> sources_;
  std::map<std::string, int, std::less<>> start_counts_;
  float music_volume_ = 1.0f;
  float effects_volume_ = 1.0f;
};

}  // namespace engine
