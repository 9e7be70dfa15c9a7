#include "game/ui/UI_Manager.h"

#include <string>

#include "engine/placeholder.h"
#include "engine/scene_object.h"
#include "engine/static_state.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/static_fields.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"

namespace game {

namespace {

constexpr engine::Color kDimmedPowerPanel{1.0f, 1.0f, 1.0f, 0.6f};
constexpr float kAnnouncerFadeInPerSecond = 2.0f;
constexpr float kAnnouncerHoldSeconds = 1.5f;
constexpr float kAnnouncerFadeOutPerSecond = 3.0f;

}  // namespace

void UI_Manager::on_create() {
  _loading_UI_Canvas();
  _loading_PauseButton();
  _loading_PowerUI();
  _loading_GoldMachinegunUI();
  _loading_DoubleShootUI();
  _loading_Achivements_Announcer_Parameters();
}

void UI_Manager::on_start() {
  _stageText_initialization();
  _stageText_ending();
  _starts_DoubleShootUI_Parameters();
}

void UI_Manager::_loading_UI_Canvas() {
  StageCanvas = found_with_tag("StageCanvas");
  StageCanvasEffectsHolder = found_by_name("StageCanvasEffectsHolder");
  StageCanvasHealthBarsHolder = found_by_name("StageCanvasHealthBarsHolder");
}

void UI_Manager::_loading_GoldMachinegunUI() {
  stage_GoldText = found_by_name("GoldText");
  GoldScrollBar = found_by_name("GoldScrollbar");
  GoldBarHandle = found_by_name("GoldHandle");
  GoldPopUpReciever_RT = found_by_name("GoldPopUpReciever");
}

// Found while shown, then hidden until double shooting begins.
void UI_Manager::_loading_DoubleShootUI() { DoubleShoot_UI = found_by_name("DoubleShoot_UI"); }

void UI_Manager::_starts_DoubleShootUI_Parameters() { show(DoubleShoot_UI, false); }

void UI_Manager::_loading_PowerUI() {
  PowerText = found_by_name("PowerText");
  if (auto* text = part_of<engine::Text>(PowerText)) text->text = std::to_string(Player_Manager::Power);
  PowerImage_go = found_by_name("PowerImage");
  PowerCanvas = found_by_name("PowerCanvas");
  tint(PowerCanvas, kDimmedPowerPanel);
  Power_Reviever_RT = found_by_name("PowerReciever");
}

void UI_Manager::_loading_Achivements_Announcer_Parameters() {
  Achivements_Announcer = found_by_name("Achivements_Announcer");
  const engine::SceneObject* announcer = resolved(Achivements_Announcer);
  const engine::SceneObject* label = announcer ? announcer->child("Text") : nullptr;
  Achivements_Announcer_text = label ? label->id() : engine::ObjectId{};
  if (auto* group = part_of<engine::UiGroup>(Achivements_Announcer)) group->set_opacity(0.0f);
}

void UI_Manager::Achivement_Announcer(const std::string& _incomingText) {
  start_routine(Achivement_AnnouncerIE(_incomingText));
}

engine::Routine UI_Manager::Achivement_AnnouncerIE(std::string _incomingText) {
  if (auto* label = part_of<engine::Text>(Achivements_Announcer_text)) label->text = _incomingText;
  AUD_Manager::PlayStageSound("Fanfare_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.08f, 0.0f, 0.0f);
  auto* group = part_of<engine::UiGroup>(Achivements_Announcer);
  if (!group) co_return;
  while (group->opacity() < 1.0f) {
    group->set_opacity(group->opacity() + kAnnouncerFadeInPerSecond * delta_time());
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(kAnnouncerHoldSeconds);
  while (group->opacity() > 0.0f) {
    group->set_opacity(group->opacity() - kAnnouncerFadeOutPerSecond * delta_time());
    co_await engine::next_frame();
  }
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

void UI_Manager::GoldUI_Value_Updates() { HEDGEROW_PLACEHOLDER("UI_Manager::GoldUI_Value_Updates"); }

HEDGEROW_REGISTER_STATICS(UI_Manager, UI_MANAGER_STATICS)

}  // namespace game
