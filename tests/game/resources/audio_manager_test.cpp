// The audio manager: the fifteen speakers it finds, the sounds it plays on them with their drawn
// pitch and pan, and the background music's fades.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/captured_log.h"
#include "engine/random.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_statics.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "platform/headless/recording_audio_backend.h"

namespace {

using game::AUD_Manager;

constexpr float kStep = 1.0f / 60.0f;
// Differs from every volume in kSpeakers, so a speaker the manager left alone can be told from one
// it set.
constexpr float kSceneVolume = 0.33f;

// One speaker of the scene, with the volume expected on it after the manager's start step.
struct SpeakerVolume {
  const char* name;
  std::optional<float> at_load;  // none: the scene's volume stays
};

// The order matters: the first test pairs these rows by index with its list of the manager's
// speaker slots, so a row added or moved here must be added or moved there too.
const std::vector<SpeakerVolume> kSpeakers = {
    {"PowerUps_Rewards_Speaker", std::nullopt},
    {"Explosions_Speaker", std::nullopt},
    {"GrenadeExplosions_Speaker", std::nullopt},
    {"BulletHit_Speaker", std::nullopt},
    {"EnemyShot_Low_Speaker", 1.0f},
    {"EnemyShot_Middle_Speaker", 0.7f},
    {"EnemyShot_Heavy_Speaker", 0.7f},
    {"PlayerDamage_Speaker", std::nullopt},
    {"PlayerShots_Speaker", 0.45f},
    {"EventsVoices_Speaker", std::nullopt},
    {"AudioBackGround_Speaker", 0.75f},
    {"UISounds_Speaker", 0.85f},
    {"WeaponEffects_Speaker", 1.0f},
    {"EnemySoldier_Speaker", 0.75f},
    {"HitConfirm_Speaker", 0.72f},
};

// A thousand samples at a rate of 1000 last one second. The content is silent, so the tests tell
// clips apart by their path.
std::shared_ptr<const engine::AudioClip> second_of_silence(const std::string& path) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = path;
  clip->sample_rate = 1000;
  clip->samples.assign(1000, 0);
  return clip;
}

// A stage's speakers, all at one volume, and a sound dictionary of one-second clips named after
// their keys; the audio manager is made last, as the stage's managers are.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::add_standard_systems(world);
    auto backend = std::make_unique<platform::RecordingAudioBackend>(world);
    // The pointer is taken before the backend is moved into the audio system, which owns it from
    // then on. Afterwards the local `backend` is empty.
    recorder = backend.get();
    world.add_system(std::make_unique<engine::AudioSystem>(std::move(backend)));
    game::register_game_statics();
    engine::StaticState::reset_all();
    // Each clip's path contains its key, so a recorded play shows which dictionary entry was used.
    for (const std::string& key : game::RS_Manager::SoundKeys()) {
      game::RS_Manager::FXSoundsDictionary[key] = second_of_silence("clip/" + key);
    }
    // The key stays in the dictionary with a null clip, which is a different case from a key that
    // isn't there.
    game::RS_Manager::FXSoundsDictionary["PlayerGetsHit_Sound"] = nullptr;  // a clip the resources lack
    for (const SpeakerVolume& speaker : kSpeakers) {
      world.create_object(speaker.name).add<engine::AudioSource>().volume = kSceneVolume;
    }
    // The music starts before the manager exists, as a scene would start it. It is therefore the
    // first play the recorder holds, which the tests that count plays must allow for.
    music().clip = second_of_silence("music");
    music().loop = true;
    music().play();
    // The speakers have to exist by now, because the manager finds them by name. The step that
    // follows runs its start step, which fills the slots and sets the volumes.
    audio = &world.create_object("00_STAGE_MANAGERS").add<AUD_Manager>();
    world.step(kStep);
  }
  // Statics outlive the fixture, so without this the ids of a destroyed world would still be in
  // them after the test.
  void TearDown() override { engine::StaticState::reset_all(); }

  // Expects a live speaker with an audio source; there is no check for a stale id.
  engine::AudioSource& source(engine::ObjectId speaker) const {
    return *world.resolve(speaker)->get<engine::AudioSource>();
  }
  // Finds the speaker by name instead of through the manager's slot, so SetUp can use it before
  // the manager is made.
  engine::AudioSource& music() const { return *world.find("AudioBackGround_Speaker")->get<engine::AudioSource>(); }
  // Frames until the volume stops changing (the fade's routine has ended).
  int frames_of_fade() {
    // Steps until one step leaves the volume exactly as it was. That last step isn't part of the
    // fade, hence the minus one: a volume that moves for 15 frames takes 16 steps and returns 15.
    // Starting `last` at -1 lets the loop begin, and the cap of 1000 ends a fade that doesn't
    // settle.
    int frames = 0;
    for (float last = -1.0f; music().volume != last && frames < 1000; ++frames) {
      last = music().volume;
      world.step(kStep);
    }
    return frames - 1;
  }

  engine::World world;
  // Declared after the world it refers to, so it is built after the world and destroyed before it.
  engine::WorldScope scope{world};
  platform::RecordingAudioBackend* recorder = nullptr;
  AUD_Manager* audio = nullptr;
};

TEST_F(AudioManagerTest, FindsTheFifteenSpeakersByNameAndSetsTheVolumesItNames) {
  // Listed in the order of kSpeakers, because the loop below compares the two by index.
  const std::vector<engine::ObjectId> slots = {
      AUD_Manager::PowerUpsRewardsSpeaker,  AUD_Manager::ExplosionsSpeaker,      AUD_Manager::GrenadeExplosionsSpeaker,
      AUD_Manager::BulletHitSpeaker,        AUD_Manager::EnemyShot_Low_Speaker,  AUD_Manager::EnemyShot_Middle_Speaker,
      AUD_Manager::EnemyShot_Heavy_Speaker, AUD_Manager::PlayerDamageSpeaker,    AUD_Manager::PlayerShotsSpeaker,
      AUD_Manager::EventsVoicesSpeaker,     AUD_Manager::AudioBackGroundSpeaker, AUD_Manager::UISoundsSpeaker,
      AUD_Manager::WeaponEffectsSpeaker,    AUD_Manager::EnemySoldierSpeaker,    AUD_Manager::HitConfirmSpeaker};
  // Fatal, because the loop indexes kSpeakers by the length of this list.
  ASSERT_EQ(slots.size(), kSpeakers.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(kSpeakers[i].name);
    ASSERT_TRUE(world.alive(slots[i]));
    EXPECT_EQ(world.resolve(slots[i])->name(), kSpeakers[i].name);
    // A row without a volume of its own falls back to the scene's 0.33, which proves the manager
    // didn't touch that speaker.
    EXPECT_FLOAT_EQ(source(slots[i]).volume, kSpeakers[i].at_load.value_or(kSceneVolume));
  }
  EXPECT_TRUE(music().is_playing()) << "the background speaker plays what the scene gives it";
}

TEST_F(AudioManagerTest, ASoundPlaysItsClipOnItsSpeakerAtADrawnPitchAndPan) {
  for (int i = 0; i < 200; ++i) {
    AUD_Manager::PlayStageSound("PlayerShot_Low_Sound", AUD_Manager::PlayerShotsSpeaker, 0.8f, 1.2f, -0.3f, 0.3f);
  }
  // No frame runs between the calls and this check, so a play reaches the backend during the call
  // itself. A later sound on the same speaker doesn't erase the record of an earlier one.
  ASSERT_EQ(recorder->plays().size(), 201u) << "the music, then the shots";
  // The starting values lie outside the ranges asked for, on the far side, so the first shot
  // replaces all four.
  float lowest_pitch = 2.0f, highest_pitch = 0.0f, leftmost = 1.0f, rightmost = -1.0f;
  // Index 0 is the music that SetUp started.
  for (std::size_t i = 1; i < recorder->plays().size(); ++i) {
    const platform::RecordedPlay& play = recorder->plays()[i];
    EXPECT_EQ(play.object, "PlayerShots_Speaker");
    EXPECT_EQ(play.clip, "clip/PlayerShot_Low_Sound");
    EXPECT_FLOAT_EQ(play.volume, 0.45f);
    lowest_pitch = std::min(lowest_pitch, play.pitch);
    highest_pitch = std::max(highest_pitch, play.pitch);
    leftmost = std::min(leftmost, play.pan);
    rightmost = std::max(rightmost, play.pan);
  }
  EXPECT_GE(lowest_pitch, 0.8f);
  // Besides staying in range, the draws must reach close to both ends. If they spread evenly,
  // about ten of the 200 pitches fall in the lowest 0.02 of a range 0.4 wide, and about seven pans
  // in the lowest 0.02 of one 0.6 wide.
  EXPECT_LT(lowest_pitch, 0.82f);
  EXPECT_LE(highest_pitch, 1.2f);
  EXPECT_GT(highest_pitch, 1.18f);
  EXPECT_GE(leftmost, -0.3f);
  EXPECT_LT(leftmost, -0.28f);
  EXPECT_LE(rightmost, 0.3f);
  EXPECT_GT(rightmost, 0.28f);
}

TEST_F(AudioManagerTest, TheRiflePingAlwaysPlaysAtItsOwnPitchAndOnlyItsPanVaries) {
  float leftmost = 1.0f, rightmost = -1.0f;
  for (int i = 0; i < 100; ++i) {
    AUD_Manager::PlayStageSound("M1GarandPing_Sound", AUD_Manager::WeaponEffectsSpeaker, 0.95f, 0.95f, -0.4f, 0.4f);
    // Read inside the loop, since the next call overwrites the speaker's pitch and pan.
    EXPECT_FLOAT_EQ(source(AUD_Manager::WeaponEffectsSpeaker).pitch, 0.95f);
    leftmost = std::min(leftmost, source(AUD_Manager::WeaponEffectsSpeaker).pan);
    rightmost = std::max(rightmost, source(AUD_Manager::WeaponEffectsSpeaker).pan);
  }
  // The limits are looser than in the test above because there are half as many draws: an even
  // spread puts one pan in eight beyond either limit.
  EXPECT_LT(leftmost, -0.3f);
  EXPECT_GT(rightmost, 0.3f);
}

TEST_F(AudioManagerTest, BothDrawsHappenEvenWhenTheRangesAreSingleValues) {
  // A known seed lets the test work out below which number of the sequence the second sound
  // receives.
  world.random().reseed(7);
  AUD_Manager::PlayStageSound("Victory_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  AUD_Manager::PlayStageSound("Alarm_Sound", AUD_Manager::EventsVoicesSpeaker, 1.2f, 1.3f, 0.0f, 0.0f);
  engine::Random same_seed(7);
  // Skips the two numbers the first sound must have used for pitch and pan, so the third is the
  // second sound's pitch. Had the single-value ranges skipped their draws, the Alarm pitch would
  // have come from an earlier number and the check would fail.
  same_seed.value();
  same_seed.value();
  EXPECT_FLOAT_EQ(source(AUD_Manager::EventsVoicesSpeaker).pitch, same_seed.range(1.2f, 1.3f))
      << "a run draws the same numbers whatever the ranges, so one seed replays it";
}

TEST_F(AudioManagerTest, ASecondSoundOnTheSameSpeakerInOneFrameIsTheOneHeard) {
  // Both calls come before the world steps, so the second one replaces a sound that no frame has
  // yet played.
  AUD_Manager::PlayStageSound("Fanfare_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.08f, 0.0f, 0.0f);
  AUD_Manager::PlayStageSound("VoiceSound_Rifle_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  world.step(kStep);
  const engine::AudioPlayback* heard = recorder->now_playing(source(AUD_Manager::EventsVoicesSpeaker));
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->clip->path, "clip/VoiceSound_Rifle_Sound");
}

TEST_F(AudioManagerTest, AKeyWithoutAClipSilencesItsSpeakerAndAnUnknownKeyIsToldOnce) {
  AUD_Manager::PlayStageSound("PlayerDies_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  // Makes sure that something is playing first; otherwise the silence checked below would prove
  // nothing.
  ASSERT_TRUE(source(AUD_Manager::PlayerDamageSpeaker).is_playing());
  AUD_Manager::PlayStageSound("PlayerGetsHit_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  EXPECT_FALSE(source(AUD_Manager::PlayerDamageSpeaker).is_playing());

  // Opened only now, so it captures just the three calls with the unknown key. Comparing the whole
  // list also proves that the second and third calls add no line.
  CapturedLog log;
  for (int i = 0; i < 3; ++i) {
    AUD_Manager::PlayStageSound("Nothing_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  }
  EXPECT_FALSE(source(AUD_Manager::PlayerDamageSpeaker).is_playing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"AUD_Manager: no sound \"Nothing_Sound\" in the sound dictionary"}));
}

TEST_F(AudioManagerTest, TheMusicFadesOutHalvesAndComesBackInTheirTimes) {
  // One row for each fade: the volume it starts from, the call that starts it, the frames it takes
  // and the bounds of the volume it ends at.
  struct Fade {
    const char* what;
    float from;
    void (*starts)(AUD_Manager&);
    int frames;  // at 60 frames a second
    float low, high;
  };
  // The bounds allow for a last step that passes the target. Going from 0.75 to 0.5 in 15 frames
  // is about 0.017 a frame, so the end may lie slightly under 0.5, and the way up slightly over 1.
  // The fade-out is quickest at its end, so its bound reaches down to -0.05.
  const Fade fades[] = {
      {"out, ever faster", 0.75f, [](AUD_Manager& a) { a.BackgroundMusic_FadesOut(); }, 30, -0.05f, 0.01f},
      {"down to half", 0.75f, [](AUD_Manager& a) { a.BackgroundMusic_DownsToHalf(); }, 15, 0.48f, 0.5f},
      {"up to full", 0.5f, [](AUD_Manager& a) { a.BackgroundMusic_UpsToFull(); }, 30, 1.0f, 1.02f},
  };
  for (const Fade& fade : fades) {
    SCOPED_TRACE(fade.what);
    // Sets the row's own starting volume, so it doesn't depend on where the previous fade ended.
    // That fade has finished by now, because frames_of_fade() ran until the volume stood still.
    music().volume = fade.from;
    fade.starts(*audio);
    EXPECT_NEAR(frames_of_fade(), fade.frames, 1) << "give or take a frame of float rounding";
    EXPECT_GE(music().volume, fade.low);
    EXPECT_LE(music().volume, fade.high);
    // A fade changes the volume and nothing else: even faded out, the music keeps running on its
    // speaker.
    EXPECT_TRUE(music().is_playing());
  }
}

TEST_F(AudioManagerTest, AfterAPlayerDownAndAContinueTheMusicIsLouderThanAtTheStart) {
  audio->BackgroundMusic_DownsToHalf();
  // Called for its effect, not its count: it runs the first fade to its end before the second
  // starts.
  frames_of_fade();
  audio->BackgroundMusic_UpsToFull();
  frames_of_fade();
  // The manager set this speaker to 0.75 at load, but the way up ends at full volume and not at
  // that value.
  EXPECT_GE(music().volume, 1.0f);
}

TEST_F(AudioManagerTest, TheVictoryTakesTheBackgroundSpeakerAndTheMusicCanBeStopped) {
  // No speaker is passed: the victory sound replaces the music's clip on the background speaker.
  // Stopping the background music therefore stops the victory sound as well.
  AUD_Manager::PlayVictory("Victory_Sound");
  ASSERT_TRUE(music().is_playing());
  EXPECT_EQ(music().clip->path, "clip/Victory_Sound");
  AUD_Manager::StopsBackgroundMusic();
  EXPECT_FALSE(music().is_playing());
}

}  // namespace
