/*
 * Drives audio sources inside a small world whose audio system plays into a recording backend, so
 * no sound device is needed. A test sets a source's clip and settings, calls play() and steps the
 * world in frames of 1/60 s; it then compares what the source reports with what the backend was
 * given. Starts and stops show at once, while changed volumes and the natural end of a clip show
 * only after a step, so the number of frames run is part of what is tested. The last test turns to
 * the audio system's own record of starts and loops.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/world.h"
#include "platform/headless/recording_audio_backend.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr float kFrame = 1.0f / 60.0f;

// The low rate keeps the buffers small. The sample count covers both channels: 0.25 s gives 250 *
// 2 = 500 samples.
std::shared_ptr<const AudioClip> clip_of(const char* path, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->sample_rate = 1000;
  clip->channels = 2;
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f) * 2, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The raw pointer to the backend is taken before ownership moves into the audio system; it stays
  // usable for as long as the world keeps that system.
  AudioSourceTest() : scope_(world_) {
    auto backend = std::make_unique<platform::RecordingAudioBackend>(world_);
    recording_ = backend.get();
    world_.add_system(std::make_unique<engine::AudioSystem>(std::move(backend)));
    speaker_ = &world_.create_object("EventsVoices_Speaker");
    source_ = &speaker_->add<AudioSource>();
  }

  void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) world_.step(kFrame);
  }

  // The order matters: scope_ is built from world_, so it must be declared after it, and it is
  // then destroyed first.
  engine::World world_;
  engine::WorldScope scope_;
  platform::RecordingAudioBackend* recording_ = nullptr;
  engine::SceneObject* speaker_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlayingEndsAfterLengthOverPitchInRealTime) {
  struct Case {
    float length;
    float pitch;
    float time_scale;
    int frames;  // frames after which the clip is over
  };
  // The frames follow from length / pitch * 60: 1.0 / 2.0 is 0.5 s or 30 frames, and 0.5 / 0.5 is
  // 1 s or 60. The time scale has no part in it, so 0.0 and 0.2 still give 60.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 60}, {1.0f, 2.0f, 1.0f, 30},
      {0.5f, 0.5f, 1.0f, 60}, {1.0f, 1.0f, 0.0f, 60},  // a paused game still lets sounds finish
      {1.0f, 1.0f, 0.2f, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.time_scale);
    world_.set_time_scale(c.time_scale);
    source_->clip = clip_of("05_EFFECTS/AUDIO/Go_S", c.length);
    source_->pitch = c.pitch;
    source_->play();
    // Stopping one frame short and then running one more pins the end to an exact frame, both in
    // the source and in the backend.
    run_frames(c.frames - 1);
    EXPECT_TRUE(source_->is_playing());
    EXPECT_NE(recording_->now_playing(*source_), nullptr);
    run_frames(1);
    EXPECT_FALSE(source_->is_playing());
    EXPECT_EQ(recording_->now_playing(*source_), nullptr);
  }
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
  source_->clip = clip_of("music", 0.25f);
  source_->loop = true;
  source_->play();
  // 200 frames are about 3.3 s, so the clip of 0.25 s wraps 13 times; the position must stay
  // within one pass and not keep growing.
  run_frames(200);
  EXPECT_TRUE(source_->is_playing());
  EXPECT_LT(source_->clip_position(), 0.25f);
  source_->stop();
  EXPECT_FALSE(source_->is_playing());
  EXPECT_EQ(recording_->now_playing(*source_), nullptr);
}

TEST_F(AudioSourceTest, PlayReplacesTheClipAndRestartsItsTime) {
  source_->clip = clip_of("first", 1.0f);
  source_->play();
  run_frames(30);
  source_->clip = clip_of("second", 1.0f);
  source_->play();
  // Were the 30 frames already played carried over, the second clip would end after 30 more. Its
  // being alive at 59 and over at 60 shows that the time began again at zero.
  run_frames(59);  // the first clip would be over by now
  EXPECT_TRUE(source_->is_playing());
  ASSERT_NE(recording_->now_playing(*source_), nullptr);
  EXPECT_EQ(recording_->now_playing(*source_)->clip->path, "second");
  run_frames(1);
  EXPECT_FALSE(source_->is_playing());
  ASSERT_EQ(recording_->plays().size(), 2u);
  EXPECT_EQ(recording_->plays()[0].clip, "first");
  EXPECT_EQ(recording_->plays()[1].clip, "second");
}

TEST_F(AudioSourceTest, TwoPlaysInOneFrameLeaveOnlyTheSecondPlaying) {
  source_->clip = clip_of("first", 1.0f);
  // No frame is run between the two calls, so the second has to replace a sound that the world has
  // not stepped yet.
  source_->play();
  source_->clip = clip_of("second", 1.0f);
  source_->play();
  run_frames(1);
  ASSERT_NE(recording_->now_playing(*source_), nullptr);
  EXPECT_EQ(recording_->now_playing(*source_)->clip->path, "second");
}

TEST_F(AudioSourceTest, PlayWithoutAClipSilencesTheSource) {
  source_->clip = clip_of("first", 1.0f);
  source_->play();
  source_->clip = nullptr;
  // With no clip, play() acts as a stop: the earlier sound ends at once and the backend records no
  // further play, so the count stays at 1.
  source_->play();
  EXPECT_FALSE(source_->is_playing());
  EXPECT_EQ(recording_->now_playing(*source_), nullptr);
  EXPECT_EQ(recording_->plays().size(), 1u);
}

TEST_F(AudioSourceTest, RecordingSeesEveryRequestWithItsSettings) {
  // The frames run first give the play a time other than zero; 6 / 60 puts it at 0.1 s, checked at
  // the end.
  run_frames(6);
  source_->clip = clip_of("05_EFFECTS/AUDIO/M1GarandPing_S", 1.0f);
  source_->volume = 0.45f;
  source_->pitch = 0.95f;
  source_->pan = -0.4f;
  source_->play();
  // The check must end the test on failure, because back() on an empty list is undefined.
  ASSERT_EQ(recording_->plays().size(), 1u);
  const platform::RecordedPlay& play = recording_->plays().back();
  EXPECT_EQ(play.object, "EventsVoices_Speaker");
  EXPECT_EQ(play.clip, "05_EFFECTS/AUDIO/M1GarandPing_S");
  EXPECT_FLOAT_EQ(play.volume, 0.45f);
  EXPECT_FLOAT_EQ(play.pitch, 0.95f);
  EXPECT_FLOAT_EQ(play.pan, -0.4f);
  EXPECT_FALSE(play.loop);
  EXPECT_NEAR(play.time, 6.0 * kFrame, 1e-6);
}

TEST_F(AudioSourceTest, ParameterChangesDuringPlayReachTheBackendAtFrameEnd) {
  source_->clip = clip_of("music", 10.0f);
  source_->volume = 0.75f;
  source_->play();
  source_->volume = 0.5f;
  source_->pan = 0.3f;
  // Until a frame ends the backend still has the volume from the moment of play(), although the
  // source already holds 0.5.
  EXPECT_FLOAT_EQ(recording_->now_playing(*source_)->volume, 0.75f);
  run_frames(1);
  EXPECT_FLOAT_EQ(recording_->now_playing(*source_)->volume, 0.5f);
  EXPECT_FLOAT_EQ(recording_->now_playing(*source_)->pan, 0.3f);
  EXPECT_EQ(recording_->plays().size(), 1u);  // a change is no new play
}

TEST_F(AudioSourceTest, EachSourceIsHeardAtItsVolumeTimesItsChannelsVolume) {
  engine::AudioSystem& audio = *world_.system<engine::AudioSystem>();
  AudioSource& music = world_.create_object("AudioBackGround_Speaker").add<AudioSource>();
  music.channel = engine::AudioChannel::Music;
  music.clip = clip_of("music", 10.0f);
  music.volume = 0.75f;
  source_->clip = clip_of("05_EFFECTS/AUDIO/Go_S", 10.0f);
  source_->volume = 0.5f;
  // The channel is set before play(), so the very first volume the backend gets must include it:
  // 0.75 * 0.4 = 0.3.
  audio.set_channel_volume(engine::AudioChannel::Music, 0.4f);
  music.play();
  source_->play();
  EXPECT_FLOAT_EQ(recording_->plays().front().volume, 0.3f) << "a play starts at the channel's volume";
  EXPECT_FLOAT_EQ(recording_->plays().back().volume, 0.5f) << "effects are at full by default";

  // A channel's change reaches its playing sources at the end of the frame, and only those.
  audio.set_channel_volume(engine::AudioChannel::Effects, 0.2f);
  audio.set_channel_volume(engine::AudioChannel::Music, 1.5f);  // clamped to full
  run_frames(1);
  // The Music channel counts as 1.0 after the clamp, giving 0.75 * 1.0; the effects source gets
  // 0.5 * 0.2 = 0.1.
  EXPECT_FLOAT_EQ(recording_->now_playing(music)->volume, 0.75f);
  EXPECT_FLOAT_EQ(recording_->now_playing(*source_)->volume, 0.1f);
  // The lower end is clamped too: -1 counts as 0, so the result is silence and not a negative
  // volume.
  audio.set_channel_volume(engine::AudioChannel::Effects, -1.0f);
  run_frames(1);
  EXPECT_FLOAT_EQ(recording_->now_playing(*source_)->volume, 0.0f);
  EXPECT_FLOAT_EQ(source_->volume, 0.5f) << "the source keeps its own volume";
}

TEST_F(AudioSourceTest, RemovingTheObjectStopsItsSound) {
  source_->clip = clip_of("music", 10.0f);
  source_->play();
  const AudioSource* removed = source_;
  world_.remove(*speaker_);
  // The check comes after a full frame, so the test does not require the sound to stop within
  // remove() itself.
  run_frames(1);
  EXPECT_EQ(recording_->now_playing(*removed), nullptr);
}

TEST_F(AudioSourceTest, PlayOnStartPlaysWhenAttachedToAnActiveObjectAndCopiesStartSilent) {
  engine::SceneObject& holder = world_.create_template("Background");
  AudioSource& prototype = holder.add<AudioSource>();
  prototype.clip = clip_of("music", 10.0f);
  prototype.play_on_start = true;
  prototype.loop = true;
  EXPECT_FALSE(prototype.is_playing());  // templates never run

  // The copy carries the template's settings and becomes an active object, so it starts without
  // any call to play(); one recorded play shows that the template added none.
  engine::SceneObject& copy = world_.instantiate(holder);
  AudioSource* playing = copy.get<AudioSource>();
  ASSERT_NE(playing, nullptr);
  EXPECT_TRUE(playing->is_playing());
  ASSERT_EQ(recording_->plays().size(), 1u);
  EXPECT_TRUE(recording_->plays().back().loop);

  // Copying a source that is playing takes its settings, such as play_on_start, but not its
  // running sound.
  AudioSource silent_copy(*playing);
  EXPECT_FALSE(silent_copy.is_playing());
  EXPECT_TRUE(silent_copy.play_on_start);
}

TEST_F(AudioSourceTest, TheSoundBookCountsStartsByRequestAndListsWhatLoops) {
  engine::AudioSystem& audio = *world_.system<engine::AudioSystem>();
  source_->clip = clip_of("05_EFFECTS/AUDIO/Fanfare_S", 1.0f);
  source_->play("Fanfare_Sound");
  source_->play("Fanfare_Sound");
  source_->clip = nullptr;
  source_->play("Victory_Sound");  // no clip: nothing starts, nothing is counted

  engine::SceneObject& background = world_.create_object("AudioBackGround_Speaker");
  AudioSource& music = background.add<AudioSource>();
  music.clip = clip_of("05_EFFECTS/AUDIO/Music_Stage01", 0.25f);
  music.loop = true;
  music.play();     // a plain play counts under the clip's asset name
  // 100 frames are about 1.67 s, in which the 0.25 s clip wraps six times.
  run_frames(100);  // a loop that wraps is still one start

  // The expected map must use the same comparator as the one start_counts() returns, since maps
  // with different comparators are different types and cannot be compared.
  const std::map<std::string, int, std::less<>> expected = {{"Fanfare_Sound", 2}, {"Music_Stage01", 1}};
  EXPECT_EQ(audio.start_counts(), expected);
  // Sources are compared by address, so the list must hold this very source; the voices source is
  // absent as it does not loop.
  EXPECT_EQ(audio.looping_sources(), std::vector<const AudioSource*>{&music});
  music.stop();
  EXPECT_TRUE(audio.looping_sources().empty());
  music.play();
  world_.remove(background);
  run_frames(1);
  EXPECT_TRUE(audio.looping_sources().empty()) << "a removed speaker loops no more";
  // The second play() of the music brings its count to 2, and neither stopping nor removing the
  // speaker takes a start back.
  EXPECT_EQ(audio.start_counts().at("Music_Stage01"), 2);
}

}  // namespace
