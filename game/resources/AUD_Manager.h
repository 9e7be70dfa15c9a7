#pragma once
// Plays the stage's sounds on its speakers; sits on "00_STAGE_MANAGERS". For now only what the
// stage flow and the enemies call: the speaker slots it names and the requests, which play nothing yet.
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of AUD_Manager: type, name, default (see game/common/static_fields.h).
#define AUD_MANAGER_STATICS(X)                      \
  X(engine::ObjectId, PlayerDamageSpeaker, {})      \
  X(engine::ObjectId, EventsVoicesSpeaker, {})      \
  X(engine::ObjectId, AudioBackGroundSpeaker, {})   \
  X(engine::ObjectId, EnemyShot_Low_Speaker, {})    \
  X(engine::ObjectId, EnemyShot_Middle_Speaker, {}) \
  X(engine::ObjectId, EnemyShot_Heavy_Speaker, {})  \
  X(engine::ObjectId, EnemySoldierSpeaker, {})      \
  X(engine::ObjectId, ExplosionsSpeaker, {})        \
  X(engine::ObjectId, PlayerShotsSpeaker, {})       \
  X(engine::ObjectId, WeaponEffectsSpeaker, {})     \
  X(engine::ObjectId, HitConfirmSpeaker, {})        \
  X(engine::ObjectId, GrenadeExplosionsSpeaker, {})

class AUD_Manager : public engine::ComponentOf<AUD_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(AUD_MANAGER_STATICS)

  // One sound of RS_Manager::FXSoundsDictionary on a speaker, with a random pitch and pan.
  static void PlayStageSound(std::string_view clipString, engine::ObjectId Speaker, float PitchMin, float PitchMax,
                             float PanMin, float PanMax);
  void BackgroundMusic_DownsToHalf();
  void BackgroundMusic_UpsToFull();
};

}  // namespace game
