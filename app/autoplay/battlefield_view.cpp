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

// Awake enemies, the boss and its guns, and unbroken crates and drums: what is worth a bullet.
void see_target(const engine::SceneObject& object, BattlefieldView& view) {
  if (const auto* enemy = object.get<game::Enemy_Behaviour>()) {
    if (enemy->isShooting && enemy->Health > 0.0f)
      view.enemies.push_back({object.position(), object.compare_tag("EnemyGates"), false, false});
    return;
  }
  const auto* boss = object.get<game::Boss_Behaviour>();
  const auto* child = object.get<game::BossChild_Behaviour>();
  if ((boss && boss->isShooting) || (child && child->isShooting)) {
    view.enemies.push_back({object.position(), false, true, false});
    return;
  }
  if (const auto* crate = object.get<game::Expandable_Behaviour>(); crate && crate->Health > 0)
    view.enemies.push_back({object.position(), false, false, true});
}

}  // namespace

BattlefieldView look_at(const engine::World& world) {
  BattlefieldView view;
  const engine::SceneObject* soldier =
      game::ST_Manager::Player01IsOnStage ? world.resolve(game::ST_Manager::Player01) : nullptr;
  view.soldier_on_stage = soldier != nullptr;
  if (soldier) view.soldier = soldier->position();
  const bool in_the_fortress = game::ST_Manager::CurrentStageBuildIndex == game::Tarvo_GameManager::FortressStageIndex;
  if (game::ST_Manager::CameraIsMoving && !in_the_fortress) view.soldier_speed = game::ST_Manager::CameraNormalSpeed;
  world.each_object([&view](const engine::SceneObject& object) {
    if (!object.active_in_hierarchy() || object.pending_removal()) return;
    const std::string& name = object.name();
    if (holds(name, "ShotEnemy_00")) {
      view.projectiles.push_back({object.position(), velocity_of(object), false});
    } else if (holds(name, "ShotEnemy_01") || holds(name, "ShotEnemy_02")) {
      view.projectiles.push_back({object.position(), velocity_of(object), true});
    } else if (holds(name, "ShotEnemyExplosion")) {
      view.blasts.push_back(object.position());
    } else if (object.compare_tag("Reward")) {
      if (!holds(name, "Empty")) view.rewards.push_back(object.position());
    } else if (object.get<game::Obstacle_Behaviour>()) {
      view.obstacles.push_back(object.position());
    } else {
      see_target(object, view);
    }
  });
  return view;
}

}  // namespace app::autoplay
