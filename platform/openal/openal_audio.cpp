/*
 * Each voice is one OpenAL source made up front, and an engine source is tied to a voice by its
 * address. A start takes or steals a voice, binds the cached buffer of the clip and goes through
 * apply, which a later change reuses without restarting the sound. Starts made before a device is
 * tried wait in waiting_ and are replayed through source_started once a context exists. A null
 * context_ marks the silent backend, and the methods that reach for a voice return early on it.
 */
#include "platform/openal/openal_audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/log.h"
#include "platform/openal/openal_library.h"

namespace platform {

namespace {

void set_listener() {
  alListenerf(AL_GAIN, OpenAlAudio::kMasterGain);
  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
  // Two vectors: forward is (0, 0, -1) and up is (0, 1, 0). That puts +x on the right, which the
  // pan positions set in apply rely on.
  const ALfloat orientation[] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
  alListenerfv(AL_ORIENTATION, orientation);
  // Sources sit on a circle round the listener to pan; distance never changes their gain.
  alDistanceModel(AL_NONE);
}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::unopened() { return std::unique_ptr<OpenAlAudio>(new OpenAlAudio()); }

bool OpenAlAudio::open_device(const char* device_name) {
  // A second call opens nothing and repeats the outcome of the first.
  if (opened_) return context_ != nullptr;
  opened_ = true;
  ALCdevice* device = openal_library::open_output(device_name);
  if (!device) {
    engine::warn("audio: no sound device; the game plays on silently");
    waiting_.clear();
    return false;
  }
  ALCcontext* context = openal_library::make_current_context(device, {});
  // make_current_context has already closed the device when it fails, so it must not be closed
  // again here.
  if (!context) {
    engine::warn("audio: the sound device cannot be used; the game plays on silently");
    waiting_.clear();
    return false;
  }
  use(device, context);
  // opened_ is already true, so the replay below does not put the starts back into waiting_. The
  // clear settles the moved-from map, whose contents are otherwise unspecified.
  const auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& [source, playback] : waiting) source_started(*source, playback);
  return true;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open_loopback(int sample_rate, std::string& error) {
  const std::optional<openal_library::Loopback> loopback = openal_library::open_loopback(sample_rate, error);
  if (!loopback) return nullptr;
  std::unique_ptr<OpenAlAudio> audio = unopened();
  audio->opened_ = true;
  audio->use(loopback->device, loopback->context);
  // Set for loopback alone; with a sound card it stays null and render writes silence.
  audio->render_samples_ = loopback->render;
  return audio;
}

void OpenAlAudio::use(ALCdevice* device, ALCcontext* context) {
  device_ = device;
  context_ = context;
  set_listener();
  voices_.resize(kVoices);
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.name);
    // Positions count as offsets from the listener.
    alSourcei(voice.name, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  // OpenAL keeps the first error until it is read, so one check covers the whole loop.
  if (alGetError() != AL_NO_ERROR) engine::warn("audio: not every voice could be made");
}

OpenAlAudio::~OpenAlAudio() {
  if (!context_) return;
  // The order matters: a buffer cannot be deleted while a source still uses it, so the sources are
  // stopped, detached and deleted first. The context is released before it is destroyed, and the
  // device closes last.
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) {
    alSourceStop(voice.name);
    alSourcei(voice.name, AL_BUFFER, 0);
    alDeleteSources(1, &voice.name);
  }
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlAudio::render(std::int16_t* out, int frames) {
  if (render_samples_ && frames > 0) {
    render_samples_(device_, out, frames);
  } else {
    // Two samples a frame: 256 frames clear 512 values.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, std::int16_t{0});
  }
}

int OpenAlAudio::playing_voices() const {
  int playing = 0;
  for (const Voice& voice : voices_) {
    // If the query fails, the voice counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++playing;
  }
  return playing;
}

// One voice or none gives 0.7, four give 0.7 / 2 = 0.35. Paused voices do not count. The same
// count gives exactly the same float, so the plain comparison below is enough to skip a needless
// call.
void OpenAlAudio::update_master_gain() {
  const int playing = std::max(1, playing_voices());
  const float gain = kMasterGain / std::sqrt(static_cast<float>(playing));
  if (gain == master_gain_) return;
  master_gain_ = gain;
  alListenerf(AL_GAIN, gain);
}

// A voice keeps its source after the clip has run out, so a later change or stop still finds it
// until another source takes the voice.
OpenAlAudio::Voice* OpenAlAudio::voice_of(const engine::AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.source == &source) return &voice;
  }
  return nullptr;
}

// Returns the first voice that is idle or done, else the one with the lowest start number: with 32
// busy voices started as 5 to 36, number 5 is taken. A held voice counts as busy but can be taken
// this way too. The voice returned may still be sounding, so the caller has to stop it.
OpenAlAudio::Voice& OpenAlAudio::free_voice() {
  Voice* oldest = &voices_.front();
  for (Voice& voice : voices_) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
    // Idle, or played its clip through on its own.
    if (!voice.source || (!voice.held && (state == AL_STOPPED || state == AL_INITIAL))) return voice;
    if (voice.started < oldest->started) oldest = &voice;
  }
  return *oldest;
}

ALuint OpenAlAudio::buffer_for(const std::shared_ptr<const engine::AudioClip>& clip) {
  auto found = buffers_.find(clip.get());
  // The map is keyed by address, and the entry's shared_ptr keeps the clip alive so that no other
  // clip can get that address. A clip noted as unplayable is found here too and gives 0.
  if (found != buffers_.end() && found->second.clip == clip) return found->second.name;
  // Read for the upload only: the sound library keeps its own copy. A clip that cannot be
  // played is noted as such (buffer 0) and not read again.
  const std::vector<std::int16_t> samples = engine::decoded_samples(*clip);
  // alBufferData takes its size as an ALsizei, so a longer clip is refused before the cast could
  // overflow.
  const bool usable =
      clip->sample_rate > 0 && (clip->channels == 1 || clip->channels == 2) && !samples.empty() &&
      samples.size() * sizeof(std::int16_t) <= static_cast<std::size_t>(std::numeric_limits<ALsizei>::max());
  Buffer buffer{clip, 0};
  if (usable) {
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sample_rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer.name);
      engine::warn("audio: the clip " + clip->path + " cannot be played");
      buffer.name = 0;
    }
  }
  buffers_[clip.get()] = buffer;
  return buffer.name;
}

void OpenAlAudio::apply(Voice& voice, const engine::AudioPlayback& playback, bool starting) {
  const ALuint name = voice.name;
  alSourcef(name, AL_GAIN, std::clamp(playback.volume, 0.0f, 1.0f));
  alSourcei(name, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  // Pan places the source on the unit circle in front of the listener: -1 hard left, 1 right.
  const float pan = std::clamp(playback.pan, -1.0f, 1.0f);
  // A pan of 0.6 gives (0.6, 0, -0.8), at distance 1 and ahead of the listener.
  alSource3f(name, AL_POSITION, pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)));
  // Stereo clips are not placed by position; their two channels turn towards the pan.
  if (voice.channels == 2) openal_library::aim_stereo(name, pan);
  // A pitch of 0 or below holds the clip where it is.
  if (playback.pitch <= 0.0f) {
    // A voice that starts held has not been played yet, so there is nothing to pause; it begins
    // from the start once its pitch rises above 0.
    if (!starting && !voice.held) alSourcePause(name);
    voice.held = true;
    return;
  }
  alSourcef(name, AL_PITCH, playback.pitch);
  // Playing a source that already plays would restart it, so a plain change of volume or pan must
  // not get here.
  if (starting || voice.held) alSourcePlay(name);  // from the start, or on from where it waited
  voice.held = false;
}

void OpenAlAudio::source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) {
  // The key is a bare pointer that open_device follows later, so a source must be stopped before
  // it is destroyed.
  if (!opened_) waiting_[&source] = playback;
  if (!context_) return;
  Voice* voice = voice_of(source);
  if (!voice) voice = &free_voice();
  // The buffer of a playing source cannot be changed, and a voice taken over may still be playing.
  alSourceStop(voice->name);
  const ALuint buffer = playback.clip ? buffer_for(playback.clip) : 0;
  // With no clip, or one that cannot be played, the voice goes back to idle; whatever it played
  // has already been stopped.
  if (!buffer) {
    voice->source = nullptr;
    return;
  }
  voice->source = &source;
  voice->started = ++starts_;
  voice->held = false;
  voice->channels = playback.clip->channels;
  alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(buffer));
  apply(*voice, playback, true);
  update_master_gain();
}

void OpenAlAudio::source_stopped(const engine::AudioSource& source) {
  waiting_.erase(&source);
  if (!context_) return;
  if (Voice* voice = voice_of(source)) {
    alSourceStop(voice->name);
    voice->source = nullptr;
    update_master_gain();
  }
}

void OpenAlAudio::source_changed(const engine::AudioSource& source, const engine::AudioPlayback& playback) {
  if (auto waiting = waiting_.find(&source); waiting != waiting_.end()) {
    // A change does not switch clips: the one given at the start is kept, just as apply leaves the
    // buffer of a live voice alone.
    const std::shared_ptr<const engine::AudioClip> clip = waiting->second.clip;
    waiting->second = playback;
    waiting->second.clip = clip;
  }
  if (!context_) return;
  // A source whose voice was taken over has none, and its change is dropped.
  if (Voice* voice = voice_of(source)) apply(*voice, playback, false);
}

}  // namespace platform
