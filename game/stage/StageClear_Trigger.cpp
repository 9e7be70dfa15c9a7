/*
 * Finds the stage managers' object once at the start, then on contact with an object tagged
 * "Player01" starts the clear routine on its ST_Manager, not on the trigger.
 */
#include "game/stage/StageClear_Trigger.h"

#include "engine/start_routine_on.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/stage/ST_Manager.h"

namespace game {

void StageClear_Trigger::on_start() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void StageClear_Trigger::on_contact(engine::SceneObject& other) {
  if (!other.compare_tag("Player01")) return;
  engine::start_routine_on(part_of<ST_Manager>(_ST_ManagersInstance), &ST_Manager::StageClearIE);
}

}  // namespace game
