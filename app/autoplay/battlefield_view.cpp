/*
 * Takes a snapshot of the stage for the bot's choices. look_at first reads the soldier and the
 * camera's speed from the game's static fields, then walks the world's objects and hands the live
 * ones to see, which files each under at most one list of the BattlefieldView. Nothing is kept
 * between calls, so a view describes only the moment it was taken.
 */
#include "app/autoplay/battlefield_view.h"

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

namespace app::autoplay {

namespace {

bool holds(const std::string& name, const char* fragment) { return name.find(fragment) != std::string::npos; }

glm::vec3 velocity_of(const engine::SceneObject& object) {
  const auto* body = object.get<engine::RigidBody>();
  return body ? body->velocity : glm::vec3(0.0f);
}

Enemy enemy_at(const engine::SceneObject& object) {
  Enemy enemy;
  enemy.position = object.position();
  return enemy;
}

// Objects are told apart by tag and name first, and only the few that may be a target are
// asked for their behaviour: a stage holds well over a thousand objects, most of them parts
// of models.
void see(const engine::SceneObject& object, engine::ObjectId enemies_holder, BattlefieldView& view) {
  const std::string& name = object.name();
  // The order of these branches matters: the first match decides, and a return inside one drops
  // the object without trying the later ones.
  if (object.compare_tag("ShotsEnemy")) {
    // A projectile counts as a shell unless its name contains "ShotEnemy_00"; the lane choice then
    // gives it a wider reach and a higher cost.
    view.projectiles.push_back({object.position(), velocity_of(object), !holds(name, "ShotEnemy_00")});
  } else if (name.rfind("ShotEnemyExplosion", 0) == 0) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    view.blasts.push_back(object.position());
  } else if (object.compare_tag("Reward")) {
    if (!holds(name, "Empty")) view.rewards.push_back(object.position());
  } else if (object.compare_tag("Obstacle")) {
    view.obstacles.push_back(object.position());
  } else if (object.compare_tag("Enemy") || object.compare_tag("EnemySoldier")) {
    const auto* behaviour = object.get<game::Enemy_Behaviour>();
    // Enemies that are not shooting yet or have no health left are no targets, so they are left
    // out.
    if (!behaviour || !behaviour->isShooting || behaviour->Health <= 0.0f) return;
    Enemy enemy = enemy_at(object);
    enemy.gate = holds(name, "Gate");
    view.enemies.push_back(enemy);
  } else if (object.compare_tag("BossChild")) {
    const auto* child = object.get<game::BossChild_Behaviour>();
    if (!child || !child->isShooting) return;
    Enemy enemy = enemy_at(object);
    // Marked as boss so that worth_a_grenade accepts it alone, without a group around it.
    enemy.boss = true;
    view.enemies.push_back(enemy);
  } else if (object.parent() && object.parent()->id() == enemies_holder) {
    // The boss itself and the crates and drums carry no tag of their own.
    const auto* boss = object.get<game::Boss_Behaviour>();
    // Looked up only when there is no boss behaviour, so an entry is never both boss and crate.
    const auto* crate = boss ? nullptr : object.get<game::Expandable_Behaviour>();
    if ((!boss || !boss->isShooting) && (!crate || crate->Health <= 0)) return;
    Enemy enemy = enemy_at(object);
    enemy.boss = boss != nullptr;
    enemy.crate = crate != nullptr;
    view.enemies.push_back(enemy);
  }
}

}  // namespace

BattlefieldView look_at(const engine::World& world) {
  BattlefieldView view;
  const engine::SceneObject* soldier =
      game::ST_Manager::Player01IsOnStage ? world.resolve(game::ST_Manager::Player01) : nullptr;
  // This flag follows the resolved object, not just the static field. When it is false, soldier
  // stays at the origin, so readers must check it first.
  view.soldier_on_stage = soldier != nullptr;
  if (soldier) view.soldier = soldier->position();
  const bool in_the_fortress = game::ST_Manager::CurrentStageBuildIndex == game::Tarvo_GameManager::FortressStageIndex;
  // Stays 0 in the fortress and while the camera stands still. projectile_danger adds it to a
  // shot's own x velocity: a shot at 20 with the camera at 10 closes at 30.
  if (game::ST_Manager::CameraIsMoving && !in_the_fortress) view.soldier_speed = game::ST_Manager::CameraNormalSpeed;
  const engine::ObjectId enemies_holder = game::ST_Manager::EnemiesAndObstaclesHolder;
  world.each_object([&view, enemies_holder](const engine::SceneObject& object) {
    if (object.active_in_hierarchy() && !object.pending_removal()) see(object, enemies_holder, view);
  });
  return view;
}

}  // namespace app::autoplay
