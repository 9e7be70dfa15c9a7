#pragma once
// A sound emitter on a scene object: one clip at a time with its volume, pitch, stereo pan and
// loop flag. play() starts the clip from its beginning and replaces whatever was playing; a
// non-looping clip ends by itself after its length divided by the pitch (real time, so a
// paused game lets it finish). Changes of volume, pitch, pan and loop reach the sound device
// at the end of the frame; a new clip takes effect at the next play().
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/resources/assets.h"

namespace engine {

class AudioSystem;

// Which of the player's two volumes a source follows: the music's or the sound effects'.
enum class AudioChannel { Effects, Music };

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // Copies the settings; a copy is silent until it is played.
  AudioSource(const AudioSource& other);

  std::shared_ptr<const AudioClip> clip;
  // The clip's resource path as set in data files; the loader fills clip from it.
  std::string clip_path;
  float volume = 1.0f;
  float pitch = 1.0f;
  float pan = 0.0f;
  bool loop = false;
  // Plays as soon as the source joins an active object (a scene's background music).
  bool play_on_start = false;
  AudioChannel channel = AudioChannel::Effects;

  // Plays clip from its start, replacing what plays; without a clip the source goes silent.
  // The audio system counts the start under the clip's asset name.
  void play();
  // The same, counted under request instead: the sound key a manager was asked to play.
  void play(std::string_view request);
  void stop();
  bool is_playing() const { return playing_; }
  // Seconds of the clip played so far (advanced by the audio system each frame).
  float clip_position() const { return clip_position_; }

  // What the source asks for, at its own volume (the audio system applies its channel's volume).
  AudioPlayback playback() const { return {clip, volume, pitch, pan, loop}; }

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

 private:
  friend class AudioSystem;
  AudioSystem* system() const;

  bool playing_ = false;
  float clip_position_ = 0.0f;
};

}  // namespace engine
