#include "platform/openal/openal_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/log.h"

namespace platform {

namespace {

// OpenAL Soft names the device of its null backend so; it plays nothing.
constexpr const char* kNoOutputDevice = "No Output";

// A context on device, made current, with the extra attributes and these: no HRTF (plain
// stereo panning), the output limiter on, and no effect sends (the game uses no effects; each
// send costs memory in every one of OpenAL Soft's preallocated voices). Null, with the device
// closed, when it cannot be made.
ALCcontext* make_current_context(ALCdevice* device, std::vector<ALCint> extra) {
  std::vector<ALCint> attributes = std::move(extra);
  attributes.insert(attributes.end(),
                    {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
  return nullptr;
}

void set_listener() {
  alListenerf(AL_GAIN, OpenAlAudio::kMasterGain);
  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
  const ALfloat orientation[] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
  alListenerfv(AL_ORIENTATION, orientation);
  // Sources sit on a circle round the listener to pan; distance never changes their gain.
  alDistanceModel(AL_NONE);
}

// Sends standard error to /dev/null while it lives.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::unopened() { return std::unique_ptr<OpenAlAudio>(new OpenAlAudio()); }

bool OpenAlAudio::open_device(const char* device_name) {
  if (opened_) return context_ != nullptr;
  opened_ = true;
  ALCdevice* device = nullptr;
  {
    // The sound libraries report a missing card on standard error in many lines; the one log
    // line below says it instead.
    QuietStandardError quiet;
    device = alcOpenDevice(device_name);
  }
  const ALCchar* name = device ? alcGetString(device, ALC_DEVICE_SPECIFIER) : nullptr;
  if (device && name && std::string(name) == kNoOutputDevice) {
    alcCloseDevice(device);
    device = nullptr;
  }
  if (!device) {
    engine::log("audio: no sound device; the game plays on silently");
    waiting_.clear();
    return false;
  }
  ALCcontext* context = make_current_context(device, {});
  if (!context) {
    engine::log("audio: the sound device cannot be used; the game plays on silently");
    waiting_.clear();
    return false;
  }
  use(device, context, false);
  const auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& [source, playback] : waiting) source_started(*source, playback);
  return true;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open_loopback(int sample_rate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    error = "the OpenAL loopback device does not open";
    return nullptr;
  }
  if (!supported(device, sample_rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
    alcCloseDevice(device);
    error = "the loopback device cannot mix 16-bit stereo at " + std::to_string(sample_rate) + " Hz";
    return nullptr;
  }
  ALCcontext* context = make_current_context(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_SHORT_SOFT, ALC_FREQUENCY, sample_rate});
  if (!context) {
    error = "no OpenAL context on the loopback device";
    return nullptr;
  }
  std::unique_ptr<OpenAlAudio> audio = unopened();
  audio->opened_ = true;
  audio->use(device, context, true);
  return audio;
}

void OpenAlAudio::use(ALCdevice* device, ALCcontext* context, bool loopback) {
  device_ = device;
  context_ = context;
  set_listener();
  if (loopback) {
    render_samples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
  }
  voices_.resize(kVoices);
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.name);
    alSourcei(voice.name, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  if (alGetError() != AL_NO_ERROR) engine::log("audio: not every voice could be made");
}

OpenAlAudio::~OpenAlAudio() {
  if (!context_) return;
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
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, std::int16_t{0});
  }
}

int OpenAlAudio::playing_voices() const {
  int playing = 0;
  for (const Voice& voice : voices_) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++playing;
  }
  return playing;
}

void OpenAlAudio::update_master_gain() {
  const int playing = std::max(1, playing_voices());
  const float gain = kMasterGain / std::sqrt(static_cast<float>(playing));
  if (gain == master_gain_) return;
  master_gain_ = gain;
  alListenerf(AL_GAIN, gain);
}

OpenAlAudio::Voice* OpenAlAudio::voice_of(const engine::AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.source == &source) return &voice;
  }
  return nullptr;
}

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
  if (found != buffers_.end() && found->second.clip == clip) return found->second.name;
  const bool usable =
      clip->sample_rate > 0 && (clip->channels == 1 || clip->channels == 2) && !clip->samples.empty() &&
      clip->samples.size() * sizeof(std::int16_t) <= static_cast<std::size_t>(std::numeric_limits<ALsizei>::max());
  if (!usable) return 0;
  Buffer buffer{clip, 0};
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sample_rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer.name);
    engine::log("audio: the clip " + clip->path + " cannot be played");
    buffer.name = 0;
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
  alSource3f(name, AL_POSITION, pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)));
  if (voice.channels == 2) {
    // Stereo clips are not placed by position; their two channels turn towards the pan.
    const float centre = pan * 1.5707964f;  // radians, anticlockwise positive for OpenAL: left
    const ALfloat angles[2] = {std::clamp(-centre + 0.5236f, -3.1415926f, 3.1415926f),
                               std::clamp(-centre - 0.5236f, -3.1415926f, 3.1415926f)};
    alSourcefv(name, AL_STEREO_ANGLES, angles);
  }
  // A pitch of 0 or below holds the clip where it is.
  if (playback.pitch <= 0.0f) {
    if (!starting && !voice.held) alSourcePause(name);
    voice.held = true;
    return;
  }
  alSourcef(name, AL_PITCH, playback.pitch);
  if (starting || voice.held) alSourcePlay(name);  // from the start, or on from where it waited
  voice.held = false;
}

void OpenAlAudio::source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) {
  if (!opened_) waiting_[&source] = playback;
  if (!context_) return;
  Voice* voice = voice_of(source);
  if (!voice) voice = &free_voice();
  alSourceStop(voice->name);
  const ALuint buffer = playback.clip ? buffer_for(playback.clip) : 0;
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
    const std::shared_ptr<const engine::AudioClip> clip = waiting->second.clip;
    waiting->second = playback;
    waiting->second.clip = clip;
  }
  if (!context_) return;
  if (Voice* voice = voice_of(source)) apply(*voice, playback, false);
}

}  // namespace platform
