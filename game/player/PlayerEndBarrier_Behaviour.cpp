/*
 * Sorts what touches the barrier by tag and hands out the consequences. Enemies are destroyed
 * through _enemyDies, with a penalty first if they are vehicles, while the soldier is hurt and
 * moved forward. The barrier keeps no state beyond the id of the stage managers' object, on which
 * it starts the HUD routines, so these do not depend on the enemy that set them off.
 */
#include "game/player/PlayerEndBarrier_Behaviour.h"

#include "engine/log.h"
#include "engine/start_routine_on.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

// From the starting 200 adrenaline, seven such losses leave 60 and the eighth leaves 40, inside
// the low-health band.
constexpr int kEndBarrierDamage = -20;
constexpr int kWordFlashes = 2;

}  // namespace

void PlayerEndBarrier_Behaviour::on_start() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void PlayerEndBarrier_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("Enemy")) _enemyGetsThrough(other);
  if (other.compare_tag("Player01")) _playerFallsBack(other);
  // Enemy soldiers go straight to _enemyDies and skip the damage, the warning words and the loss
  // of the achievement.
  if (other.compare_tag("EnemySoldier")) _enemyDies(other);
}

void PlayerEndBarrier_Behaviour::_enemyGetsThrough(engine::SceneObject& enemy) {
  // The soldier's object outlives his death by a frame and stays, hidden, after a stage clear:
  // only a soldier on the stage pays for the enemy, and only he is shown the tutorial.
  if (ST_Manager::Player01IsOnStage) {
    if (!Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed) ST_Manager::Tutorial_Starts("EndBarrierEnemies");
    if (auto* soldier = part_of<Player01Behaviour>(ST_Manager::Player01)) soldier->_getsDamaged(kEndBarrierDamage);
  }
  _enemyDies(enemy);
  engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::DontLetThemThroughEffectIE,
                           kWordFlashes);
  // Stands outside the soldier check, so a vehicle that gets through while he is off the stage
  // still ends the achievement.
  Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available = false;
  engine::log("ENEMY HIT END BARRIER");
}

void PlayerEndBarrier_Behaviour::_playerFallsBack(engine::SceneObject& soldier) {
  if (!Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed) ST_Manager::Tutorial_Starts("EndBarrierPlayer");
  engine::log("PLAYER collided with ST TRIGGER BACK");
  // Goes through the same method as a bullet hit, so falling back also brings the stain, sound,
  // vibration and flash.
  if (auto* behaviour = soldier.get<Player01Behaviour>()) behaviour->_getsDamaged(kEndBarrierDamage);
  if (auto* stage = part_of<ST_Manager>(_ST_ManagersInstance)) stage->PlayerGetsToFrontPosition();
  engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::DontFallBackEffectIE, kWordFlashes);
}

void PlayerEndBarrier_Behaviour::_enemyDies(engine::SceneObject& enemy) {
  if (auto* behaviour = enemy.get<Enemy_Behaviour>()) behaviour->EnemyDies();
  // Started even if the object has no Enemy_Behaviour, since the blink reports the contact and not
  // the kill.
  engine::start_routine_on(part_of<Player_Manager>(_ST_ManagersInstance), &Player_Manager::_playerEndBarrier_blinksIE);
}

}  // namespace game
