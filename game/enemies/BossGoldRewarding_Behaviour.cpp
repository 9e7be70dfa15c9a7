/*
 * Drops gold at a steady interval while the stage runs, level with the soldier along x and on a
 * random side of the stage. on_update feeds a timer; when it is full, it starts again from zero
 * and _instantiates_gold makes one drop.
 */
#include "game/enemies/BossGoldRewarding_Behaviour.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/log.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/resources/scenario_prefab.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr float kDropSeconds = 3.2f;
constexpr float kLeftSideZ = -20.0f;
constexpr float kRightSideZ = 8.0f;

}  // namespace

void BossGoldRewarding_Behaviour::on_create() { _loading_ST_Manager_instance(); }

void BossGoldRewarding_Behaviour::on_update() {
  if (ST_Manager::StageIsRunning) Gold_Rewarding_Managing();
}

void BossGoldRewarding_Behaviour::_loading_ST_Manager_instance() {
  _ST_ManagersInstance = found_by_name(kStageManagersName);
}

void BossGoldRewarding_Behaviour::Gold_Rewarding_Managing() {
  _counter += delta_time();
  if (_counter < kDropSeconds) return;
  // Time beyond the interval is discarded: with frames of 0.5 s, drops come every 3.5 s. The reset
  // also comes before the attempt, so a turn without a soldier or a gold template is skipped, not
  // retried on the next frame.
  _counter = 0.0f;
  _instantiates_gold();
}

void BossGoldRewarding_Behaviour::_instantiates_gold() {
  const engine::SceneObject* soldier = ST_Manager::Player01IsOnStage ? resolved(ST_Manager::Player01) : nullptr;
  const engine::SceneObject* gold = world().resolve(scenario_prefab("Rewards_Gold"));
  if (!soldier || !gold) return;
  // The upper end is left out, so side is 0 or 1.
  const int side = world().random().range(0, 2);
  engine::log("Random IN " + std::to_string(side));
  engine::SceneObject& drop = world().instantiate(*gold);
  // The copy keeps its own height; only x and z are replaced.
  const glm::vec3 own = drop.position();
  drop.set_position({soldier->position().x, own.y, side == 0 ? kLeftSideZ : kRightSideZ});
  engine::log("Gold from Boss instantiated");
}

}  // namespace game
