/*
 * Runs the manager's two start-up passes. Creation looks up scene objects by name or tag and keeps
 * their ids in statics, and the start step then fills, tints or hides what those ids point to. The
 * lookups have to come first, because the start calls work only through the stored ids.
 */
#include "game/ui/UI_Manager.h"

#include "engine/placeholder.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/common/static_fields.h"

namespace game {

void UI_Manager::on_create() {
  _loading_StageManagersInstance();
  _loading_UI_Canvas();
  PauseButton = found_by_name("PauseButton");
  _loading_PowerUI();
  _loading_GoldMachinegunUI();
  _loading_DoubleShootUI();
  _loading_Hitscounter_Parameters();
  _loading_AdrenalineParamaters();
  _loading_Achivements_Announcer_Parameters();
}

// The opening title is made under StageCanvas, so that id must be set by now.
void UI_Manager::on_start() {
  _start_GoldMachinegunUI();
  _start_AdrenalineParameters();
  _starts_DoubleShootUI_Parameters();
  _stageText_initialization();
  _stageText_ending();
}

void UI_Manager::_loading_StageManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void UI_Manager::_loading_UI_Canvas() {
  StageCanvas = found_with_tag("StageCanvas");
  StageCanvasEffectsHolder = found_by_name("StageCanvasEffectsHolder");
  StageCanvasHealthBarsHolder = found_by_name("StageCanvasHealthBarsHolder");
}

void UI_Manager::PlayerDown_Arcade_MenuOpens() { HEDGEROW_PLACEHOLDER("UI_Manager::PlayerDown_Arcade_MenuOpens"); }

HEDGEROW_REGISTER_STATICS(UI_Manager, UI_MANAGER_STATICS)

}  // namespace game
