#include "game/ui/UI_Manager.h"

#include "engine/placeholder.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/static_fields.h"

namespace game {

void UI_Manager::on_create() {
  _loading_UI_Canvas();
  PauseButton = found_by_name("PauseButton");
  _loading_GoldMachinegunUI();
  _loading_DoubleShootUI();
}

void UI_Manager::on_start() { _starts_DoubleShootUI_Parameters(); }

void UI_Manager::_loading_UI_Canvas() {
  StageCanvas = found_with_tag("StageCanvas");
  StageCanvasEffectsHolder = found_by_name("StageCanvasEffectsHolder");
  StageCanvasHealthBarsHolder = found_by_name("StageCanvasHealthBarsHolder");
}

void UI_Manager::_loading_GoldMachinegunUI() {
  stage_GoldText = found_by_name("GoldText");
  GoldScrollBar = found_by_name("GoldScrollbar");
  GoldBarHandle = found_by_name("GoldHandle");
}

// Found while shown, then hidden until double shooting begins.
void UI_Manager::_loading_DoubleShootUI() { DoubleShoot_UI = found_by_name("DoubleShoot_UI"); }

void UI_Manager::_starts_DoubleShootUI_Parameters() { show(DoubleShoot_UI, false); }

void UI_Manager::_loading_PowerUI() { HEDGEROW_PLACEHOLDER("UI_Manager::_loading_PowerUI"); }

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

engine::Routine UI_Manager::Achivement_AnnouncerIE(std::string _incomingText) {
  (void)_incomingText;
  HEDGEROW_PLACEHOLDER("UI_Manager::Achivement_AnnouncerIE");
  co_return;
}

void UI_Manager::PowerUI_Value_Updates() { HEDGEROW_PLACEHOLDER("UI_Manager::PowerUI_Value_Updates"); }

engine::Routine UI_Manager::PowerUI_Display_BlinksIE() {
  HEDGEROW_PLACEHOLDER("UI_Manager::PowerUI_Display_BlinksIE");
  co_return;
}

void UI_Manager::HitCounter_display_fadesIn() { HEDGEROW_PLACEHOLDER("UI_Manager::HitCounter_display_fadesIn"); }

void UI_Manager::HitCounter_display_fadesOut() { HEDGEROW_PLACEHOLDER("UI_Manager::HitCounter_display_fadesOut"); }

void UI_Manager::NewHit_UI_Display() { HEDGEROW_PLACEHOLDER("UI_Manager::NewHit_UI_Display"); }

void UI_Manager::DoubleShoot_Display_ON() { show(DoubleShoot_UI, true); }

void UI_Manager::DoubleShoot_Display_OFF() { show(DoubleShoot_UI, false); }

void UI_Manager::_Update_AdrenalineValue() { HEDGEROW_PLACEHOLDER("UI_Manager::_Update_AdrenalineValue"); }

engine::Routine UI_Manager::WeaponAnnouncement_showsIE() {
  HEDGEROW_PLACEHOLDER("UI_Manager::WeaponAnnouncement_showsIE");
  co_return;
}

void UI_Manager::Resets_Gold_MachinegunUI() { HEDGEROW_PLACEHOLDER("UI_Manager::Resets_Gold_MachinegunUI"); }

void UI_Manager::Goldbar_decrease_whileShootingUI() {
  HEDGEROW_PLACEHOLDER("UI_Manager::Goldbar_decrease_whileShootingUI");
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

void UI_Manager::GoldUI_Value_Updates() { HEDGEROW_PLACEHOLDER("UI_Manager::GoldUI_Value_Updates"); }

HEDGEROW_REGISTER_STATICS(UI_Manager, UI_MANAGER_STATICS)

}  // namespace game
