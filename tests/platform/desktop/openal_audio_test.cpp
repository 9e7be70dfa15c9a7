// The OpenAL Soft backend, heard through OpenAL Soft's loopback device: what it mixes for
// pan, pitch, volume, loops, many voices at once, and sources played by the engine's world.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/world.h"
#include "platform/openal/openal_audio.h"

namespace {

constexpr int kRate = 44100;

std::shared_ptr<engine::AudioClip> sine_clip(double frequency, double seconds, double amplitude = 0.8) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = "test/sine";
  clip->sample_rate = kRate;
  clip->channels = 1;
  const int count = static_cast<int>(seconds * kRate);
  clip->samples.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    clip->samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * frequency * i / kRate)));
  }
  return clip;
}

struct Stereo {
  std::vector<double> left, right;
};

double rms(const std::vector<double>& samples) {
  double sum = 0.0;
  for (double s : samples) sum += s * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Cycles per second, from upward zero crossings.
double frequency(const std::vector<double>& samples) {
  int first = -1, last = -1, crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0.0 && samples[i] >= 0.0) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) * static_cast<double>(kRate) / (last - first);
}

class OpenAlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    audio_ = platform::OpenAlAudio::open_loopback(kRate, error);
    ASSERT_TRUE(audio_) << error;
  }

  // The next seconds of the mix, as fractions of full scale, after skipping skip seconds.
  Stereo listen(double seconds, double skip = 0.05) {
    Stereo out;
    std::vector<std::int16_t> block;
    const auto skip_frames = static_cast<int>(skip * kRate);
    if (skip_frames > 0) {
      block.resize(static_cast<std::size_t>(skip_frames) * 2);
      audio_->render(block.data(), skip_frames);
    }
    const auto frames = static_cast<int>(seconds * kRate);
    block.assign(static_cast<std::size_t>(frames) * 2, 0);
    audio_->render(block.data(), frames);
    for (int i = 0; i < frames; ++i) {
      out.left.push_back(block[static_cast<std::size_t>(i) * 2] / 32768.0);
      out.right.push_back(block[static_cast<std::size_t>(i) * 2 + 1] / 32768.0);
    }
    return out;
  }

  std::unique_ptr<platform::OpenAlAudio> audio_;
};

TEST_F(OpenAlAudioTest, SourcePannedHardLeftIsHeardOnTheLeftOnly) {
  engine::AudioSource source;
  audio_->source_started(source, {sine_clip(440.0, 1.0), 1.0f, 1.0f, -1.0f, false});
  const Stereo mix = listen(0.3);
  EXPECT_GT(rms(mix.left), 0.05);
  EXPECT_LT(rms(mix.right), rms(mix.left) * 0.01) << "left " << rms(mix.left) << ", right " << rms(mix.right);

  // Hard right after a change: the sides swap; centred: both sides alike.
  audio_->source_changed(source, {nullptr, 1.0f, 1.0f, 1.0f, false});
  const Stereo right = listen(0.2);
  EXPECT_LT(rms(right.left), rms(right.right) * 0.01);
  audio_->source_changed(source, {nullptr, 1.0f, 1.0f, 0.0f, false});
  const Stereo centre = listen(0.2);
  EXPECT_NEAR(rms(centre.left), rms(centre.right), rms(centre.right) * 0.02);
}

// A stereo clip plays its channels on their sides when centred, and turns both to one side
// when panned there.
TEST_F(OpenAlAudioTest, StereoClipKeepsItsSidesAndPansAsAWhole) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sample_rate = kRate;
  clip->channels = 2;
  for (int i = 0; i < kRate; ++i) {  // the tone on the right channel only
    clip->samples.push_back(0);
    clip->samples.push_back(static_cast<std::int16_t>(std::lround(20000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate))));
  }
  engine::AudioSource source;
  audio_->source_started(source, {clip, 1.0f, 1.0f, 0.0f, false});
  const Stereo centred = listen(0.2);
  EXPECT_LT(rms(centred.left), rms(centred.right) * 0.05);
  audio_->source_changed(source, {nullptr, 1.0f, 1.0f, -1.0f, false});
  const Stereo left = listen(0.2);
  EXPECT_LT(rms(left.right), rms(left.left) * 0.05) << "left " << rms(left.left) << ", right " << rms(left.right);
}

TEST_F(OpenAlAudioTest, PitchTwoDoublesTheFrequency) {
  engine::AudioSource source;
  const auto clip = sine_clip(440.0, 2.0);
  audio_->source_started(source, {clip, 1.0f, 1.0f, 0.0f, false});
  const double normal = frequency(listen(0.4).left);
  EXPECT_NEAR(normal, 440.0, 3.0);
  audio_->source_started(source, {clip, 1.0f, 2.0f, 0.0f, false});
  const double doubled = frequency(listen(0.4).left);
  EXPECT_NEAR(doubled, 880.0, 6.0);
}

TEST_F(OpenAlAudioTest, VolumeScalesTheMixAndStopSilencesIt) {
  engine::AudioSource source;
  audio_->source_started(source, {sine_clip(300.0, 2.0), 1.0f, 1.0f, 0.0f, true});
  const double full = rms(listen(0.2).left);
  audio_->source_changed(source, {nullptr, 0.25f, 1.0f, 0.0f, true});
  const double quarter = rms(listen(0.2).left);
  EXPECT_NEAR(quarter / full, 0.25, 0.02);
  audio_->source_stopped(source);
  EXPECT_LT(rms(listen(0.1).left), 1e-4);
}

TEST_F(OpenAlAudioTest, LoopingClipKeepsPlayingAndOneShotEnds) {
  engine::AudioSource looping, once;
  audio_->source_started(looping, {sine_clip(200.0, 0.1), 1.0f, 1.0f, -1.0f, true});
  audio_->source_started(once, {sine_clip(200.0, 0.1), 1.0f, 1.0f, 1.0f, false});
  const Stereo later = listen(0.2, 0.5);
  EXPECT_GT(rms(later.left), 0.05);
  EXPECT_LT(rms(later.right), 1e-4);
}

// Forty loud sounds at once: at least 32 voices play, the master gain comes down, and the mix
// stays below full scale.
TEST_F(OpenAlAudioTest, ManySourcesDoNotClip) {
  std::vector<engine::AudioSource> sources(40);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const double pan = static_cast<double>(i % 5) / 2.0 - 1.0;
    audio_->source_started(sources[i], {sine_clip(180.0 + 23.0 * static_cast<double>(i), 2.0, 1.0), 1.0f, 1.0f,
                                        static_cast<float>(pan), false});
  }
  EXPECT_EQ(audio_->playing_voices(), platform::OpenAlAudio::kVoices);
  EXPECT_GE(platform::OpenAlAudio::kVoices, 32);
  EXPECT_LT(audio_->master_gain(), platform::OpenAlAudio::kMasterGain / 5.0f);
  const Stereo mix = listen(0.5);
  double peak = 0.0;
  int at_full_scale = 0, run = 0, longest_run = 0;
  for (double s : mix.left) {
    peak = std::max(peak, std::abs(s));
    const bool full = std::abs(s) > 0.999;
    at_full_scale += full;
    run = full ? run + 1 : 0;
    longest_run = std::max(longest_run, run);
  }
  EXPECT_GT(peak, 0.2);
  EXPECT_EQ(at_full_scale, 0) << "peak " << peak << " run " << longest_run;
  // One sound alone is heard at the full master gain again.
  for (std::size_t i = 1; i < sources.size(); ++i) audio_->source_stopped(sources[i]);
  EXPECT_FLOAT_EQ(audio_->master_gain(), platform::OpenAlAudio::kMasterGain);
}

// The engine's world drives the backend: a source played in the world is heard, and removing
// its object silences it.
TEST_F(OpenAlAudioTest, WorldSourcesPlayThroughTheBackend) {
  engine::World world;
  engine::WorldScope scope(world);
  platform::OpenAlAudio* audio = audio_.get();
  world.add_system(std::make_unique<engine::AudioSystem>(std::move(audio_)));
  engine::SceneObject& speaker = world.create_object("Speaker");
  auto& source = speaker.add<engine::AudioSource>();
  source.clip = sine_clip(440.0, 1.0);
  source.pan = -1.0f;
  source.play();
  world.step(1.0f / 60.0f);

  std::vector<std::int16_t> block(2 * 4410);
  audio->render(block.data(), 4410);
  double left = 0.0, right = 0.0;
  for (std::size_t i = 0; i < block.size(); i += 2) {
    left += std::abs(block[i]);
    right += std::abs(block[i + 1]);
  }
  EXPECT_GT(left, 1000.0 * 4410 / 10);
  EXPECT_LT(right, left * 0.01);

  world.remove(speaker);
  world.step(1.0f / 60.0f);
  EXPECT_EQ(audio->playing_voices(), 0);
}

// With no device at all the backend takes every request and plays nothing.
TEST(OpenAlAudioSilent, NoDeviceMeansSilentPlayAndNoCrash) {
  std::unique_ptr<platform::OpenAlAudio> audio = platform::OpenAlAudio::unopened();
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->open_device("no such sound device"));
  EXPECT_FALSE(audio->has_device());
  engine::AudioSource source;
  audio->source_started(source, {sine_clip(440.0, 0.1), 1.0f, 1.0f, 0.0f, false});
  audio->source_changed(source, {nullptr, 0.5f, 2.0f, 1.0f, true});
  audio->source_stopped(source);
  EXPECT_EQ(audio->playing_voices(), 0);
}

}  // namespace

namespace {

// Sounds started before the device is opened wait for it; with no device they are dropped.
TEST(OpenAlAudioSilent, UnopenedBackendWaitsForItsDevice) {
  std::unique_ptr<platform::OpenAlAudio> audio = platform::OpenAlAudio::unopened();
  EXPECT_FALSE(audio->has_device());
  engine::AudioSource music;
  audio->source_started(music, {sine_clip(440.0, 0.1), 1.0f, 1.0f, 0.0f, true});
  audio->source_changed(music, {nullptr, 0.5f, 1.0f, 0.0f, true});
  EXPECT_FALSE(audio->open_device("no such sound device"));
  EXPECT_FALSE(audio->open_device());  // tried once only
  audio->source_stopped(music);
  EXPECT_EQ(audio->playing_voices(), 0);
}

}  // namespace
