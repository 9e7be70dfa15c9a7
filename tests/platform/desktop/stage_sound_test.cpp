// The first stage heard: the game plays 15 s of stage 1 in real time through OpenAL Soft, whose
// wave writer saves the mix to a file, with the pad held from 6.5 s. Every shot, hit
// confirmation and voice line the game started is looked for in that recording where it was
// started, as the mixer plays it (its clip at its pitch), so the test shows they are in the mix
// over the music and the rest of the battle, not only the music.
//
// The measure is the normalised correlation of the recording with the clip there, above the low
// thumps that shots, explosions and drums share: 1 for the clip alone, about 0 for anything
// unlike it; its square is roughly the clip's share of what is heard at that moment, so 0.5
// means a quarter. The music alone, before the stage's first sound, is the control.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_script.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/desktop/wave_recording.h"
#include "platform/openal/openal_audio.h"
#include "platform/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 22050;  // the clips' own rate, so a clip at pitch 1 is mixed sample for sample
constexpr double kSeconds = 15.0;
constexpr double kFps = 60.0;

// A sound the game started, and when.
struct Started {
  std::shared_ptr<const engine::AudioClip> clip;
  float pitch = 1.0f;
  double at = 0.0;  // seconds after the sound device opened
};

// The sound card's backend with a note of every sound started on it.
class NotingBackend : public engine::AudioBackend {
 public:
  NotingBackend() : card_(platform::OpenAlAudio::unopened()) {}

  // Times count from the moment the device is open: its writer is running then.
  bool open(const std::string& device) {
    const bool opened = card_->open_device(device.c_str());
    opened_at_ = Clock::now();
    return opened;
  }
  void source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) override {
    if (playback.clip) {
      started.push_back(
          {playback.clip, playback.pitch, std::chrono::duration<double>(Clock::now() - opened_at_).count()});
    }
    card_->source_started(source, playback);
  }
  void source_stopped(const engine::AudioSource& source) override { card_->source_stopped(source); }
  void source_changed(const engine::AudioSource& source, const engine::AudioPlayback& playback) override {
    card_->source_changed(source, playback);
  }

  std::vector<Started> started;

 private:
  std::unique_ptr<platform::OpenAlAudio> card_;
  Clock::time_point opened_at_ = Clock::now();
};

// Sounds compared above the low thumps that shots, explosions and the music's drums share.
constexpr double kHighPassHz = 400.0;

std::vector<float> high_passed(std::vector<float> sound) {
  const double keep = 1.0 / (1.0 + 2.0 * M_PI * kHighPassHz / kRate);
  double last_in = 0.0, last_out = 0.0;
  for (float& sample : sound) {
    const double out = keep * (last_out + sample - last_in);
    last_in = sample;
    last_out = out;
    sample = static_cast<float>(out);
  }
  return sound;
}

// The first `look` seconds of the clip as the mixer plays it at pitch: every pitch-th sample,
// read between samples linearly.
std::vector<float> as_played(const engine::AudioClip& clip, float pitch, double look) {
  const std::vector<std::int16_t> samples = engine::decoded_samples(clip);
  std::vector<float> played;
  const double length = static_cast<double>(samples.size()) - 1.0;
  const auto count = static_cast<std::size_t>(std::min(length / pitch, look * kRate));
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const auto below = static_cast<std::size_t>(at);
    const double part = at - static_cast<double>(below);
    played.push_back(static_cast<float>((samples[below] * (1.0 - part) + samples[below + 1] * part) / 32768.0));
  }
  return high_passed(std::move(played));
}

// The recording's left plus right, high-passed as the sounds are.
std::vector<float> mono(const WaveRecording& recording) {
  std::vector<float> both(recording.frames());
  for (std::size_t i = 0; i < both.size(); ++i) both[i] = recording.at(i, 0) + recording.at(i, 1);
  return high_passed(std::move(both));
}

// The best normalised correlation of sound with the mix starting anywhere from `from` to `to`
// seconds into it.
double best_match(const std::vector<float>& mix, const std::vector<float>& sound, double from, double to) {
  double sound_energy = 0.0;
  for (float s : sound) sound_energy += static_cast<double>(s) * s;
  const auto first = static_cast<std::size_t>(std::max(0.0, from) * kRate);
  const std::size_t last = std::min(static_cast<std::size_t>(to * kRate), mix.size() - sound.size());
  double best = 0.0;
  for (std::size_t start = first; start < last; ++start) {
    double together = 0.0, mix_energy = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double m = mix[start + i];
      together += m * sound[i];
      mix_energy += m * m;
    }
    if (mix_energy > 0.0) best = std::max(best, together / std::sqrt(mix_energy * sound_energy));
  }
  return best;
}

// What the recording shows of one kind of sound.
struct Heard {
  int started = 0;
  int found = 0;            // correlation of at least kFound where it was started
  double best_control = 0;  // the best correlation in the music alone
};

constexpr double kFound = 0.5;

class StageSoundTest : public ::testing::Test {
 protected:
  // Plays the stage and returns the recording; started holds what the game started.
  std::optional<WaveRecording> play_stage(std::vector<Started>& started) {
    const std::string wave = scratch.path("mix.wav");
    scratch.write("alsoft.conf", "[general]\ndrivers=wave\nfrequency=" + std::to_string(kRate) +
                                     "\nchannels=stereo\nsample-type=int16\nresampler=linear\n[wave]\nfile=" + wave +
                                     "\n");
    setenv("ALSOFT_CONF", scratch.path("alsoft.conf").c_str(), 1);
    {
      engine::World world;
      engine::WorldScope scope(world);
      engine::Input& input = engine::add_standard_systems(world);
      auto backend = std::make_unique<NotingBackend>();
      NotingBackend* noting = backend.get();
      world.add_system(std::make_unique<engine::AudioSystem>(std::move(backend)));
      engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
      std::string error;
      EXPECT_TRUE(game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
      if (!noting->open("Wave File Writer")) {
        ADD_FAILURE() << "no wave writer: OpenAL Soft read its settings before ALSOFT_CONF was set";
        return std::nullopt;
      }
      platform::FixedStepRunner runner(world, input, kFps);
      engine::InputScriptError parse_error;
      runner.set_script(
          *engine::parse_input_script("6.0 click Ok_Button\n6.5 down 0.5 0.15\n12.5 click Ok_Button\n", parse_error));
      const Clock::time_point start = Clock::now();
      const auto frames = static_cast<int>(kSeconds * kFps);
      for (int frame = 1; frame <= frames; ++frame) {
        runner.run_frames(1);
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame / kFps)));
      }
      started = noting->started;
    }  // the device closes with the world, and the writer finishes its file
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
    unsetenv("ALSOFT_CONF");
    return read_wave_recording(wave);
  }

  ScratchFolder scratch;
};

TEST_F(StageSoundTest, TheShotsHitsAndVoiceLinesAreHeardOverTheMusic) {
  std::vector<Started> started;
  const std::optional<WaveRecording> mix = play_stage(started);
  ASSERT_TRUE(mix) << "no recording";
  ASSERT_EQ(mix->rate, kRate);
  ASSERT_EQ(mix->channels, 2);
  ASSERT_GE(mix->frames(), static_cast<std::size_t>((kSeconds - 1.0) * kRate));

  // Each kind is compared over what makes it: a shot's crack, a hit's two blips, a cry.
  struct Kind {
    std::string name;
    double look;  // seconds from the clip's start
  };
  const Kind shot{"shot", 0.06}, hit{"hit", 0.1}, voice{"voice", 0.3};
  const std::map<std::string, Kind> kinds = {
      {"05_EFFECTS/AUDIO/PlayerShot_Low_S", shot},       {"05_EFFECTS/AUDIO/HitConfirm_S", hit},
      {"05_EFFECTS/AUDIO/EnemySoldierDies_01_S", voice}, {"05_EFFECTS/AUDIO/EnemySoldierDies_02_S", voice},
      {"05_EFFECTS/AUDIO/EnemySoldierDies_03_S", voice},
  };
  double first_sound = kSeconds;
  for (const Started& sound : started) {
    if (!sound.clip->path.ends_with("Music_S")) first_sound = std::min(first_sound, sound.at);
  }
  ASSERT_GT(first_sound, 1.0) << "the music plays alone before the stage speaks";

  const std::vector<float> both = mono(*mix);
  std::map<std::string, Heard> heard;
  for (const Started& sound : started) {
    const auto kind = kinds.find(sound.clip->path);
    if (kind == kinds.end()) continue;
    // One started in the recording's last half second is cut off by its end: nothing to compare.
    if (sound.at > kSeconds - 0.5) continue;
    Heard& of_kind = heard[kind->second.name];
    const std::vector<float> played = as_played(*sound.clip, sound.pitch, kind->second.look);
    ++of_kind.started;
    // The writer mixes a tenth of a second or so at a time, so a sound is found within that of
    // the moment it was started.
    const double match = best_match(both, played, sound.at - 0.1, sound.at + 0.15);
    of_kind.found += match >= kFound ? 1 : 0;
    if (of_kind.started == 1) of_kind.best_control = best_match(both, played, first_sound - 1.2, first_sound - 0.2);
  }
  for (const char* kind : {"shot", "hit", "voice"}) {
    SCOPED_TRACE(kind);
    const Heard& of_kind = heard[kind];
    ASSERT_GT(of_kind.started, 0) << "the stage started none";
    EXPECT_GE(of_kind.found, (of_kind.started * 3 + 3) / 4) << "found " << of_kind.found << " of " << of_kind.started;
    EXPECT_LT(of_kind.best_control, 0.4) << "the music alone looks like it";
  }
}

}  // namespace
