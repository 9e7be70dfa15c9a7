#pragma once
// Plays the stage's sounds on its speakers; sits on "00_STAGE_MANAGERS". For now only what the
// stage flow and the enemies call: the speaker slots it names and the requests, which play nothing yet.
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class AUD_Manager : public engine::ComponentOf<AUD_Manager, engine::Behaviour> {
 public:
  static engine::ObjectId PlayerDamageSpeaker;
  static engine::ObjectId EventsVoicesSpeaker;
  static engine::ObjectId AudioBackGroundSpeaker;
  static engine::ObjectId EnemyShot_Low_Speaker;
  static engine::ObjectId EnemyShot_Middle_Speaker;
  static engine::ObjectId EnemyShot_Heavy_Speaker;
  static engine::ObjectId EnemySoldierSpeaker;
  static engine::ObjectId ExplosionsSpeaker;
  static engine::ObjectId PlayerShotsSpeaker;
  static engine::ObjectId WeaponEffectsSpeaker;
  static engine::ObjectId HitConfirmSpeaker;
  static engine::ObjectId GrenadeExplosionsSpeaker;

  // One sound of RS_Manager::FXSoundsDictionary on a speaker, with a random pitch and pan.
  static void PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                             float PanMin, float PanMax);
  void BackgroundMusic_DownsToHalf();
  void BackgroundMusic_UpsToFull();

  static void register_statics();
};

}  // namespace game
