/*
 * Drains a bar by elapsed time and, once empty, ends the game in the way that fits the current
 * stage. Clearing IsDecreasing from outside freezes the bar where it stands.
 */
#include "game/ui/ContinueScrollbar_Behaviour.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

void ContinueScrollbar_Behaviour::on_create() {
  continue_Scrollbar = object().id();
  _counter = 1.0f;
  _dicreasingSpeed = 0.1f;
  IsDecreasing = true;
}

void ContinueScrollbar_Behaviour::on_update() {
  if (!IsDecreasing) return;
  _counter -= delta_time() * _dicreasingSpeed;
  fill(continue_Scrollbar, _counter);
  if (_counter <= 0.0f) _runsOut();
}

void ContinueScrollbar_Behaviour::_runsOut() {
  engine::log("Continue Scrollbar RUNS OUT");
  // Cleared first so that later updates return early and the ending runs once.
  IsDecreasing = false;
  if (ST_Manager::CurrentStageBuildIndex == Tarvo_GameManager::FortressStageIndex) {
    // On the fortress stage a missing manager does not lead to QuitGame; only the menu is removed.
    if (auto* waves = FortressStage_Manager::find_on_stage()) waves->Fortress_GameOver();
  } else if (auto* ui = part_of<UI_Manager>(found_by_name("00_STAGE_MANAGERS"))) {
    ui->QuitGame();
  }
  if (engine::SceneObject* menu = world().find_with_tag("PlayerDownMenu")) world().remove(*menu);
}

}  // namespace game
