/*
 * Keeps a source's playing flag and clip position, and passes starts and stops to the world's
 * AudioSystem. Attaching registers the source before it may play; detaching silences it before
 * unregistering. Without a reachable system, only the local state changes.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/resources/resource_files.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip(other.clip),
      clip_path(other.clip_path),
      volume(other.volume),
      pitch(other.pitch),
      pan(other.pan),
      loop(other.loop),
      play_on_start(other.play_on_start),
      channel(other.channel) {}

// Templates and unattached sources get null, so playing them reaches no device.
AudioSystem* AudioSource::system() const {
  if (!attached() || object().is_template()) return nullptr;
  return world().system<AudioSystem>();
}

void AudioSource::play() { play(clip ? resource_name(clip->path) : std::string_view()); }

void AudioSource::play(std::string_view request) {
  if (!clip) {
    stop();
    return;
  }
  playing_ = true;
  clip_position_ = 0.0f;
  if (AudioSystem* audio = system()) audio->source_started(*this, request);
}

void AudioSource::stop() {
  // A source already silent sends no second stop to the audio system.
  if (!playing_) return;
  playing_ = false;
  if (AudioSystem* audio = system()) audio->source_stopped(*this);
}

void AudioSource::reflect(FieldVisitor& fields) {
  fields.field("clip", clip_path);
  fields.field("volume", volume);
  fields.field("pitch", pitch);
  fields.field("pan", pan);
  fields.field("loop", loop);
  fields.field("play_on_start", play_on_start);
}

void AudioSource::on_attach() {
  if (AudioSystem* audio = system()) audio->add_source(*this);
  if (play_on_start && object().active_in_hierarchy()) play();
}

void AudioSource::on_detach() {
  // Must come first: the backend may hold this source until source_stopped arrives.
  stop();
  if (AudioSystem* audio = system()) audio->remove_source(*this);
}

}  // namespace engine
