/*
 * Sets off the blast's shake and sound once at the start, then stretches the object each frame
 * until its timed removal.
 */
#include "game/player/Grenade_Explosion.h"

#include "engine/world.h"
#include "game/common/blast_stretch.h"
#include "game/common/stage_managers.h"
#include "game/resources/AUD_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kShakeMultiplier = 4.0f;
constexpr float kLifeSeconds = 0.15f;

}  // namespace

void Grenade_Explosion::on_start() {
  if (auto* ui = stage_manager<UI_Manager>()) ui->_cameraShake(kShakeMultiplier);
  AUD_Manager::PlayStageSound("Explosion_Sound", AUD_Manager::GrenadeExplosionsSpeaker, 0.7f, 0.75f, 0.0f, 0.0f);
  // The removal is delayed, so on_update still gets its frames to stretch the blast.
  world().remove(object(), kLifeSeconds);
}

void Grenade_Explosion::on_update() { stretch_blast_upward(object(), delta_time()); }

}  // namespace game
