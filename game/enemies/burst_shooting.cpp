/*
 * A per-frame timer decides when a shot is due, and a separate function spawns it; the caller
 * joins the two.
 */
#include "game/enemies/burst_shooting.h"

#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/resources/AUD_Manager.h"
#include "game/stage/ST_Manager.h"

namespace game {

bool BurstShooting::burst_shot_due(float shot_time, float pause_time) {
  if (!isShooting) return false;
  if (isFiring) {
    repetitionTimer += shot_time;
    if (repetitionTimer <= intervalBetweenShots) return false;
    repetitionTimer = 0.0f;
    repetitionCounter += 1;
    // With 3 shots, a burst entered at count 0 fires three and one entered at 1 fires two. With 1
    // shot, a burst entered at 1 counts on to 2 and never meets this equality, so it doesn't end.
    if (repetitionCounter == numberOfShots) {
      repetitionCounter = 0;
      isFiring = false;
    }
    return true;
  }
  intervalTimer += pause_time;
  if (intervalTimer > intervalBetweenBurst) {
    intervalTimer = 0.0f;
    repetitionTimer = 0.0f;
    repetitionCounter = 1;  // later bursts are one shot shorter than the first
    isFiring = true;
  }
  return false;
}

void fire_one_shot(engine::World& world, engine::ObjectId shot_spawn, const engine::SceneObject& shooter,
                   engine::ObjectId shot, engine::ObjectId flare, std::string_view sound, engine::ObjectId speaker) {
  const engine::SceneObject* spawn = world.resolve(shot_spawn);
  // The fallback is also used when the spawn's id no longer resolves, so a shot still has a place
  // to start from.
  if (!spawn) spawn = &shooter;
  engine::SceneObject* holder = world.resolve(ST_Manager::ShotsHolder);
  instantiate_at(world, shot, *spawn, holder);
  instantiate_at(world, flare, *spawn, holder);
  AUD_Manager::PlayStageSound(sound, speaker, 0.7f, 1.3f, -0.3f, 0.3f);
}

}  // namespace game
