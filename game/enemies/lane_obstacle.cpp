#include "game/enemies/lane_obstacle.h"

#include "engine/world.h"
#include "game/common/name_holds.h"
#include "game/enemies/front_trigger.h"
#include "game/enemies/show_model.h"
#include "game/resources/AUD_Manager.h"

namespace game {

namespace {

// The player's bullets and the enemies' bullets and shells; a shell's blast ("ShotEnemyExplosion")
// is no bullet, and spreads past an obstacle rather than vanishing on it.
bool is_bullet(const engine::SceneObject& other) {
  if (other.compare_tag("ShotsPlayer01")) return true;
  return name_holds(other.name(), "ShotEnemy") && !name_holds(other.name(), "Explosion");
}

}  // namespace

void LaneObstacle::on_start() {
  ObstacleGetsUnactive();
  if (lies_behind_front_trigger(object())) ObstacleGetsActive();
}

void LaneObstacle::ObstacleGetsUnactive() { show_model(object(), false); }

void LaneObstacle::ObstacleGetsActive() { show_model(object(), true); }

void LaneObstacle::on_contact(engine::SceneObject& other) {
  if (is_bullet(other)) {
    world().remove(other);
    AUD_Manager::PlayStageSound("BulletHit_Sound", AUD_Manager::BulletHitSpeaker, 0.6f, 1.4f, -0.6f, 0.6f);
  }
  if (other.compare_tag("StageTriggerBack")) world().remove(object());
  // Again at every pass: a second contact dresses it again.
  if (other.compare_tag("StageTriggerFront")) ObstacleGetsActive();
}

}  // namespace game
