/*
 * Finds the stage's audio sources at creation and keeps their object ids in statics, through which
 * the static play calls reach them from other code. Ids are turned into sources at each use, and a
 * call whose source is not found does nothing. The music fades are routines on the manager that
 * move the background source's volume a little each frame until it crosses a limit.
 */
#include "game/resources/AUD_Manager.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/static_fields.h"
#include "game/resources/RS_Manager.h"

namespace game {

namespace {

// One row of the load table: slot points at the AUD_Manager static that receives the id of the
// scene object called name.
struct Speaker {
  engine::ObjectId* slot;
  const char* name;
  std::optional<float> volume;  // set at load; none leaves the scene's volume
};

// Loading walks this table, so a new speaker needs a row here as well as its entry in
// AUD_MANAGER_STATICS.
const Speaker kSpeakers[] = {
    {&AUD_Manager::PowerUpsRewardsSpeaker, "PowerUps_Rewards_Speaker", std::nullopt},
    {&AUD_Manager::ExplosionsSpeaker, "Explosions_Speaker", std::nullopt},
    {&AUD_Manager::GrenadeExplosionsSpeaker, "GrenadeExplosions_Speaker", std::nullopt},
    {&AUD_Manager::BulletHitSpeaker, "BulletHit_Speaker", std::nullopt},
    {&AUD_Manager::EnemyShot_Low_Speaker, "EnemyShot_Low_Speaker", 1.0f},
    {&AUD_Manager::EnemyShot_Middle_Speaker, "EnemyShot_Middle_Speaker", 0.7f},
    {&AUD_Manager::EnemyShot_Heavy_Speaker, "EnemyShot_Heavy_Speaker", 0.7f},
    {&AUD_Manager::PlayerDamageSpeaker, "PlayerDamage_Speaker", std::nullopt},
    {&AUD_Manager::PlayerShotsSpeaker, "PlayerShots_Speaker", 0.45f},
    {&AUD_Manager::EventsVoicesSpeaker, "EventsVoices_Speaker", std::nullopt},
    {&AUD_Manager::AudioBackGroundSpeaker, "AudioBackGround_Speaker", 0.75f},
    {&AUD_Manager::UISoundsSpeaker, "UISounds_Speaker", 0.85f},
    {&AUD_Manager::WeaponEffectsSpeaker, "WeaponEffects_Speaker", 1.0f},
    {&AUD_Manager::EnemySoldierSpeaker, "EnemySoldier_Speaker", 0.75f},
    {&AUD_Manager::HitConfirmSpeaker, "HitConfirm_Speaker", 0.72f},
};

constexpr float kFadedOut = 0.01f;
constexpr float kFadeOutAcceleration = 0.1f;  // volume per second, gained each second
constexpr float kHalf = 0.5f;
constexpr float kFull = 1.0f;

// The clip of a sound key; none (with one log line) for a key the dictionary does not hold.
RS_Manager::Clip clip_of(std::string_view key) {
  const auto found = RS_Manager::FXSoundsDictionary.find(std::string(key));
  // The clip found can itself be null, because RS_Manager stores a key even when its clip did not
  // load; that case logs nothing here.
  if (found != RS_Manager::FXSoundsDictionary.end()) return found->second;
  engine::log_once(std::string("sound key: ").append(key),
                   std::string("AUD_Manager: no sound \"").append(key).append("\" in the sound dictionary"));
  return nullptr;
}

}  // namespace

void AUD_Manager::on_create() { _loading_SpeakersAndProperties(); }

void AUD_Manager::_loading_SpeakersAndProperties() {
  for (const Speaker& speaker : kSpeakers) {
    *speaker.slot = found_by_name(speaker.name);
    auto* source = part_of<engine::AudioSource>(*speaker.slot);
    if (source && speaker.volume) source->volume = *speaker.volume;
  }
  // The background speaker follows the player's music volume; the others the effects volume.
  if (engine::AudioSource* music = background_music()) music->channel = engine::AudioChannel::Music;
}

void AUD_Manager::PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                                 float PanMin, float PanMax) {
  engine::World* world = engine::World::current();
  if (!world) return;
  // Both draws come before the speaker check, so a missing speaker uses up as many random numbers
  // as a present one and later draws do not shift.
  const float pitch = world->random().range(PitchMin, PitchMax);
  const float pan = world->random().range(PanMin, PanMax);
  auto* source = part_of<engine::AudioSource>(Speaker);
  if (!source) return;
  source->pitch = pitch;
  source->pan = pan;
  // Assigned even when null, so an unknown key does not replay the speaker's previous clip.
  source->clip = clip_of(clipString);
  source->play(clipString);
}

engine::AudioSource* AUD_Manager::background_music() { return part_of<engine::AudioSource>(AudioBackGroundSpeaker); }

void AUD_Manager::StopsBackgroundMusic() {
  if (engine::AudioSource* music = background_music()) music->stop();
}

void AUD_Manager::PlayVictory(const std::string& clipString) {
  engine::AudioSource* music = background_music();
  if (!music) return;
  // Only the clip changes; the volume stays where an earlier fade left it.
  music->clip = clip_of(clipString);
  music->play(clipString);
}

void AUD_Manager::BackgroundMusic_FadesOut() { start_routine(BackgroundMusic_FadesOutIE()); }

void AUD_Manager::BackgroundMusic_DownsToHalf() { start_routine(BackgroundMusic_DownsToHalfIE()); }

void AUD_Manager::BackgroundMusic_UpsToFull() { start_routine(BackgroundMusic_UpsToFullIE()); }

engine::Routine AUD_Manager::BackgroundMusic_FadesOutIE() {
  float step = 0.0f;
  // The source is looked up again on each pass, since a pointer kept across the wait could outlive
  // its object.
  for (engine::AudioSource* music; (music = background_music()) && music->volume > kFadedOut;) {
    // At 60 frames a second step grows by 1/600 a frame. From 0.75, 29 frames take off 435/600 =
    // 0.725 and leave 0.025, still above the limit; the 30th ends the fade.
    step -= delta_time() * kFadeOutAcceleration;
    music->volume += step;
    co_await engine::next_frame();
  }
}

engine::Routine AUD_Manager::BackgroundMusic_DownsToHalfIE() {
  // From 0.75 this takes about a quarter of a second. The last step may land slightly under half,
  // and a volume already at or below half is left alone.
  for (engine::AudioSource* music; (music = background_music()) && music->volume > kHalf;) {
    music->volume -= delta_time();
    co_await engine::next_frame();
  }
}

engine::Routine AUD_Manager::BackgroundMusic_UpsToFullIE() {
  // From half volume this takes about half a second; the last step can pass full by less than one
  // frame's time.
  for (engine::AudioSource* music; (music = background_music()) && music->volume < kFull;) {
    music->volume += delta_time();
    co_await engine::next_frame();
  }
}

HEDGEROW_REGISTER_STATICS(AUD_Manager, AUD_MANAGER_STATICS)

}  // namespace game
