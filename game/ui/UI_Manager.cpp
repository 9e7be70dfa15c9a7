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

void UI_Manager::on_start() {
  _start_GoldMachinegunUI();
  _start_AdrenalineParameters();
  _starts_DoubleShootUI_Parameters();
}

void UI_Manager::_loading_StageManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void UI_Manager::_loading_UI_Canvas() {
  StageCanvas = found_with_tag("StageCanvas");
  StageCanvasEffectsHolder = found_by_name("StageCanvasEffectsHolder");
  StageCanvasHealthBarsHolder = found_by_name("StageCanvasHealthBarsHolder");
}

void UI_Manager::GoEffect(int times) {
  (void)times;
  HEDGEROW_PLACEHOLDER("UI_Manager::GoEffect");
}

void UI_Manager::PlayerDown_Arcade_MenuOpens() { HEDGEROW_PLACEHOLDER("UI_Manager::PlayerDown_Arcade_MenuOpens"); }

void UI_Manager::PopUpMinusArcadeCoin() { HEDGEROW_PLACEHOLDER("UI_Manager::PopUpMinusArcadeCoin"); }

void UI_Manager::EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                            engine::ObjectId Canvas, engine::ObjectId Parent) {
  // Nothing is placed until the effects can fade and go: placed as they are, hit stains and
  // washes would stay on the screen for good.
  (void)Element0, (void)Element1, (void)Element2, (void)Canvas, (void)Parent;
  HEDGEROW_PLACEHOLDER("UI_Manager::EffectToUI");
}

void UI_Manager::PopUpHealthMinusOnUI(int IncomingScore, engine::ObjectId PositionOnStage) {
  (void)IncomingScore, (void)PositionOnStage;
  HEDGEROW_PLACEHOLDER("UI_Manager::PopUpHealthMinusOnUI");
}

void UI_Manager::_cameraShake(float multiplier) {
  (void)multiplier;
  HEDGEROW_PLACEHOLDER("UI_Manager::_cameraShake");
}

void UI_Manager::BoomPopUp(engine::ObjectId PositionOnStage) {
  (void)PositionOnStage;
  HEDGEROW_PLACEHOLDER("UI_Manager::BoomPopUp");
}

void UI_Manager::ArghPopUp(engine::ObjectId PositionOnStage) {
  (void)PositionOnStage;
  HEDGEROW_PLACEHOLDER("UI_Manager::ArghPopUp");
}

HEDGEROW_REGISTER_STATICS(UI_Manager, UI_MANAGER_STATICS)

}  // namespace game
