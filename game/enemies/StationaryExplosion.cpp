/*
 * Start books the removal and plays the sound once; each update then passes the frame time to the
 * shared upward stretch.
 */
#include "game/enemies/StationaryExplosion.h"

#include "engine/world.h"
#include "game/common/blast_stretch.h"
#include "game/resources/AUD_Manager.h"

namespace game {

void StationaryExplosion::on_start() {
  world().remove(object(), 0.15f);
  AUD_Manager::PlayStageSound("Explosion_Sound", AUD_Manager::ExplosionsSpeaker, 0.6f, 1.4f, -0.6f, 0.6f);
}

void StationaryExplosion::on_update() { stretch_blast_upward(object(), delta_time()); }

}  // namespace game
