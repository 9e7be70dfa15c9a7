#pragma once
// Plays the stage's sounds; sits on "00_STAGE_MANAGERS". A stage has fifteen speakers, scene
// objects with one audio source each, found by name at creation (some get their volume set
// there). Any code asks for a sound of RS_Manager::FXSoundsDictionary by key on one speaker,
// with a pitch and a stereo pan drawn from the ranges it gives; a speaker plays one clip at a
// time, so a new request replaces what it played. The background music is whatever the
// background speaker carries in the scene; this manager fades it out, halves it and brings it
// back to full for the boss prelude, the player-down menu and the continue. The background
// speaker plays on the music channel, the others on the effects channel, so the player's two
// volumes apply on top of these.
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/common/static_fields.h"

namespace engine {
class AudioSource;
}

namespace game {

// The statics of AUD_Manager: type, name, default (see game/common/static_fields.h). Each is the
// speaker object of that name in the running stage (see kSpeakers in the .cpp).
#define AUD_MANAGER_STATICS(X)                      \
  X(engine::ObjectId, PowerUpsRewardsSpeaker, {})   \
  X(engine::ObjectId, ExplosionsSpeaker, {})        \
  X(engine::ObjectId, GrenadeExplosionsSpeaker, {}) \
  X(engine::ObjectId, BulletHitSpeaker, {})         \
  X(engine::ObjectId, EnemyShot_Low_Speaker, {})    \
  X(engine::ObjectId, EnemyShot_Middle_Speaker, {}) \
  X(engine::ObjectId, EnemyShot_Heavy_Speaker, {})  \
  X(engine::ObjectId, PlayerDamageSpeaker, {})      \
  X(engine::ObjectId, PlayerShotsSpeaker, {})       \
  X(engine::ObjectId, EventsVoicesSpeaker, {})      \
  X(engine::ObjectId, AudioBackGroundSpeaker, {})   \
  X(engine::ObjectId, UISoundsSpeaker, {})          \
  X(engine::ObjectId, WeaponEffectsSpeaker, {})     \
  X(engine::ObjectId, EnemySoldierSpeaker, {})      \
  X(engine::ObjectId, HitConfirmSpeaker, {})

class AUD_Manager : public engine::ComponentOf<AUD_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(AUD_MANAGER_STATICS)

  void on_create() override;
  void _loading_SpeakersAndProperties();

  // Plays the sound of key clipString on Speaker from its start, at a pitch drawn from
  // PitchMin..PitchMax and a pan drawn from PanMin..PanMax (both draws always happen, in that
  // order). A key whose clip is missing leaves the speaker silent.
  static void PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                             float PanMin, float PanMax);
  static void StopsBackgroundMusic();
  // Puts the sound of key clipString on the background speaker and plays it.
  static void PlayVictory(const std::string& clipString);

  // Each starts its routine on this manager. The fades do not cancel one another: two running
  // at once both move the volume every frame.
  void BackgroundMusic_FadesOut();
  void BackgroundMusic_DownsToHalf();
  void BackgroundMusic_UpsToFull();
  // Down to 0.01 or below, ever faster (half a second from 0.75); the music plays on.
  engine::Routine BackgroundMusic_FadesOutIE();
  // Down to half at one volume unit a second.
  engine::Routine BackgroundMusic_DownsToHalfIE();
  // Up to full at one volume unit a second.
  engine::Routine BackgroundMusic_UpsToFullIE();

 private:
  static engine::AudioSource* background_music();
};

}  // namespace game
