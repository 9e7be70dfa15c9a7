#include "game/resources/AUD_Manager.h"

#include "engine/placeholder.h"
#include "engine/static_state.h"
#include "game/shell/static_fields.h"

namespace game {

engine::ObjectId AUD_Manager::PlayerDamageSpeaker;
engine::ObjectId AUD_Manager::EventsVoicesSpeaker;
engine::ObjectId AUD_Manager::AudioBackGroundSpeaker;
engine::ObjectId AUD_Manager::EnemyShot_Low_Speaker;
engine::ObjectId AUD_Manager::EnemyShot_Middle_Speaker;
engine::ObjectId AUD_Manager::EnemyShot_Heavy_Speaker;
engine::ObjectId AUD_Manager::EnemySoldierSpeaker;
engine::ObjectId AUD_Manager::ExplosionsSpeaker;
engine::ObjectId AUD_Manager::PlayerShotsSpeaker;
engine::ObjectId AUD_Manager::WeaponEffectsSpeaker;
engine::ObjectId AUD_Manager::HitConfirmSpeaker;
engine::ObjectId AUD_Manager::GrenadeExplosionsSpeaker;

void AUD_Manager::PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                                 float PanMin, float PanMax) {
  (void)clipString, (void)Speaker, (void)PitchMin, (void)PitchMax, (void)PanMin, (void)PanMax;
  HEDGEROW_PLACEHOLDER("AUD_Manager::PlayStageSound");
}

void AUD_Manager::BackgroundMusic_DownsToHalf() { HEDGEROW_PLACEHOLDER("AUD_Manager::BackgroundMusic_DownsToHalf"); }

void AUD_Manager::BackgroundMusic_UpsToFull() { HEDGEROW_PLACEHOLDER("AUD_Manager::BackgroundMusic_UpsToFull"); }

void AUD_Manager::register_statics() {
  engine::StaticState::add(
      "AUD_Manager",
      [](engine::FieldVisitor& f) {
        object_field(f, "PlayerDamageSpeaker", PlayerDamageSpeaker);
        object_field(f, "EventsVoicesSpeaker", EventsVoicesSpeaker);
        object_field(f, "AudioBackGroundSpeaker", AudioBackGroundSpeaker);
        object_field(f, "EnemyShot_Low_Speaker", EnemyShot_Low_Speaker);
        object_field(f, "EnemyShot_Middle_Speaker", EnemyShot_Middle_Speaker);
        object_field(f, "EnemyShot_Heavy_Speaker", EnemyShot_Heavy_Speaker);
        object_field(f, "EnemySoldierSpeaker", EnemySoldierSpeaker);
        object_field(f, "ExplosionsSpeaker", ExplosionsSpeaker);
        object_field(f, "PlayerShotsSpeaker", PlayerShotsSpeaker);
        object_field(f, "WeaponEffectsSpeaker", WeaponEffectsSpeaker);
        object_field(f, "HitConfirmSpeaker", HitConfirmSpeaker);
        object_field(f, "GrenadeExplosionsSpeaker", GrenadeExplosionsSpeaker);
      },
      [] {
        PlayerDamageSpeaker = {};
        EventsVoicesSpeaker = {};
        AudioBackGroundSpeaker = {};
        EnemyShot_Low_Speaker = EnemyShot_Middle_Speaker = EnemyShot_Heavy_Speaker = {};
        EnemySoldierSpeaker = ExplosionsSpeaker = {};
        PlayerShotsSpeaker = {};
        WeaponEffectsSpeaker = {};
        HitConfirmSpeaker = {};
        GrenadeExplosionsSpeaker = {};
      });
}

}  // namespace game
