#pragma once
// Plays the engine's audio sources through OpenAL Soft: each source gets one of a fixed set of
// voices (the oldest playing voice is taken over when all are busy) with its clip, volume,
// pitch, stereo pan and loop. The mix goes through a master gain that falls with the number of
// voices playing (kMasterGain over its square root, as uncorrelated sounds add up) and OpenAL
// Soft's output limiter, so many loud sources at once do not clip.
//
// The backend can be made before the device is opened (the world needs its audio system before
// the game boots, the device is opened once the window is up): until then it only keeps what
// each source plays, and opening starts those sounds. Without a sound device the backend is
// silent: every request is accepted and dropped, and one log line says so. Tests render the
// mix through the loopback device instead of a card.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_backend.h"

namespace platform {

class OpenAlAudio final : public engine::AudioBackend {
 public:
  static constexpr int kVoices = 32;
  static constexpr float kMasterGain = 0.7f;

  // A backend with no device yet.
  static std::unique_ptr<OpenAlAudio> unopened();
  // Opens the system's default sound device (or the one named) and starts what the sources
  // play; false, silent from now on with a log line, when there is none.
  bool open_device(const char* device_name = nullptr);
  // An OpenAL Soft loopback device mixing 16-bit stereo at sample_rate, read with render();
  // nullptr with the reason when loopback is unavailable.
  static std::unique_ptr<OpenAlAudio> open_loopback(int sample_rate, std::string& error);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  // False for the silent backend.
  bool has_device() const { return context_ != nullptr; }
  // Loopback only: mixes the next frames of sound into out as interleaved left, right pairs.
  void render(std::int16_t* out, int frames);
  // Voices playing now.
  int playing_voices() const;
  // The listener gain in use.
  float master_gain() const { return master_gain_; }

  void source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) override;
  void source_stopped(const engine::AudioSource& source) override;
  void source_changed(const engine::AudioSource& source, const engine::AudioPlayback& playback) override;

 private:
  struct Voice {
    ALuint name = 0;
    const engine::AudioSource* source = nullptr;  // the engine source it plays for, or null
    std::uint64_t started = 0;                    // order of starts, to find the oldest
    bool held = false;                            // pitch 0 or below: waits where it is
    int channels = 1;                             // of the clip it plays
  };
  struct Buffer {
    std::shared_ptr<const engine::AudioClip> clip;  // kept while the buffer lives
    ALuint name = 0;
  };

  OpenAlAudio() = default;
  void use(ALCdevice* device, ALCcontext* context);
  Voice* voice_of(const engine::AudioSource& source);
  Voice& free_voice();
  ALuint buffer_for(const std::shared_ptr<const engine::AudioClip>& clip);
  void apply(Voice& voice, const engine::AudioPlayback& playback, bool starting);
  void update_master_gain();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool opened_ = false;  // a device was tried
  // Before the device is opened: what each source plays.
  std::map<const engine::AudioSource*, engine::AudioPlayback> waiting_;
  void (*render_samples_)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
  std::vector<Voice> voices_;
  std::map<const engine::AudioClip*, Buffer> buffers_;
  std::uint64_t starts_ = 0;
  float master_gain_ = kMasterGain;
};

}  // namespace platform
