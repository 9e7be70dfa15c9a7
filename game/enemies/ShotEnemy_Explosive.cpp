/*
 * The velocity is set once at start and the rigid body carries the shell from there. Updates and
 * contacts only look for a reason to burst, and each such reason goes through _dies, which leaves
 * the explosion at the shell's place. Bullet damage takes a detour through a routine that flashes
 * the mesh before it checks the health.
 */
#include "game/enemies/ShotEnemy_Explosive.h"

#include <algorithm>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/enemies/hit_flash.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr float kLifeSeconds = 8.0f;
constexpr int kPlayerShotDamage = 20;
constexpr float kCraterHeight = -0.6f;

}  // namespace

void ShotEnemy_Explosive::on_start() {
  const std::string& name = object().name();
  const float difficulty = ST_Manager::DifficultyLevel;
  // The name picks the speed: at difficulty 1 an "01" shell flies at 44 and an "02" at 49, while
  // at 2 both are capped, at 60 and 62. A name with neither leaves the speed at its initial 0.
  if (name_holds(name, "01")) _speed = std::min(difficulty * 44.0f, 60.0f);
  if (name_holds(name, "02")) _speed = std::min(difficulty * 49.0f, 62.0f);
  _health = 40;
  if (auto* body = object().get<engine::RigidBody>()) body->velocity = object().forward() * _speed;
  world().remove(object(), kLifeSeconds);
}

void ShotEnemy_Explosive::on_update() { _checking_dist_to_player(); }

void ShotEnemy_Explosive::_checking_dist_to_player() {
  if (!ST_Manager::Player01IsOnStage) return;
  const engine::SceneObject* soldier = world().resolve(ST_Manager::Player01);
  // Only x is compared, so a shell that passes beside the soldier bursts too once it draws level.
  if (soldier && object().position().x >= soldier->position().x) _dies();
}

void ShotEnemy_Explosive::_dies() {
  // One blast per shell, however many causes reach it in a frame.
  if (object().pending_removal()) return;
  instantiate_at(world(), RS_Manager::ShotEnemyExplosion, object());
  world().remove(object());
}

void ShotEnemy_Explosive::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("Obstacle")) {
    // The obstacle is switched off rather than removed, so its position can still be read for the
    // crater.
    other.set_active(false);
    if (const engine::SceneObject* crater = world().resolve(RS_Manager::BombCrater)) {
      const glm::vec3 at = other.position();
      world().instantiate(*crater, nullptr, glm::vec3(at.x, kCraterHeight, at.z));
    }
    _dies();
  }
  if (name_holds(other.name(), "PlayerShot")) {
    // Without its trigger volume the bullet can't strike again while it still exists.
    other.remove<engine::TriggerVolume>();
    start_routine(GetsHurtIE(kPlayerShotDamage));
  }
  if (other.compare_tag("GrenadeExplosion")) _dies();
}

engine::Routine ShotEnemy_Explosive::GetsHurtIE(int _incomingDamage) {
  _health -= _incomingDamage;
  set_mesh_color(&object(), kHitFlashColor);
  co_await engine::wait_seconds(kHitFlashSeconds);
  set_mesh_color(&object(), kHitRestColor);
  // Health is shared by overlapping routines: if a second hit lands during the first flash, 40 has
  // already dropped to 0 when the first wait ends, and the shell bursts then.
  if (_health <= 0) _dies();
}

}  // namespace game
