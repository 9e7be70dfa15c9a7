// The HUD of UI_Manager: the counters, bars and announcements (see UI_Manager.h).
#include <cmath>
#include <string>
#include <utility>

#include "engine/color.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/number_text.h"
#include "game/common/object_handles.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kPowerPanelDimmed{1.0f, 1.0f, 1.0f, 0.6f};
constexpr engine::Color kPowerIconFlash{5.0f, 5.0f, 5.0f, 1.0f};  // over-bright on purpose
constexpr float kPowerIconFlashScale = 1.5f;
constexpr float kPowerBlinkSeconds = 0.1f;

constexpr int kHitsCounterBackgrounds = 4;
// At 6 a second the pop covers its 0.5 in about 0.083 s.
constexpr float kHitsPopPerSecond = 6.0f;
constexpr float kHitsPopLength = 0.5f;
constexpr float kHitsFadePerSecond = 5.0f;

// Half a second in, 1.5 s held and a third of a second out: about 2.3 s of game time in all.
constexpr float kAnnouncerFadeInPerSecond = 2.0f;
constexpr float kAnnouncerHoldSeconds = 1.5f;
constexpr float kAnnouncerFadeOutPerSecond = 3.0f;

constexpr float kWeaponSlowMotion = 0.2f;
constexpr float kWeaponFadePerSecond = 14.0f * 5.0f;  // of game time, so about 1/14 s of real time
constexpr float kWeaponHoldSeconds = 0.175f;          // of game time: 0.875 s of real time

engine::UiGroup* group_of(engine::ObjectId object) { return part_of<engine::UiGroup>(object); }

// Does nothing when the object has no UI group to be found, so callers need not check first.
void set_opacity(engine::ObjectId object, float opacity) {
  if (engine::UiGroup* group = group_of(object)) group->set_opacity(opacity);
}

// Scales the element by s across and up.
void set_scale(engine::ObjectId object, float s) {
  if (auto* rect = part_of<engine::UiRect>(object)) rect->scale = {s, s, rect->scale.z};
}

// GoldInt_Max must not be 0 when this runs; every update of the bar goes through this quotient.
float gold_fraction() { return Player_Manager::GoldInt_Current / Player_Manager::GoldInt_Max; }

bool game_is_paused() { return engine::World::current()->time_scale() == 0.0f; }

}  // namespace

// --- Creation and start steps ------------------------------------------------------------

void UI_Manager::_loading_PowerUI() {
  // A repeated call starts the panel over: it looks the objects up again, writes the current power
  // and dims the panel even if a blink had left it opaque.
  PowerText = found_by_name("PowerText");
  set_text(PowerText, std::to_string(Player_Manager::Power));
  PowerImage_go = found_by_name("PowerImage");
  PowerCanvas = found_by_name("PowerCanvas");
  tint(PowerCanvas, kPowerPanelDimmed);
  Power_Reviever_RT = found_by_name("PowerReciever");
}

void UI_Manager::_loading_GoldMachinegunUI() {
  stage_GoldText = found_by_name("GoldText");
  GoldScrollBar = found_by_name("GoldScrollbar");
  GoldBarHandle = found_by_name("GoldHandle");
  GoldPopUpReciever_RT = found_by_name("GoldPopUpReciever");
  WeaponAnnouncement = found_by_name("WeaponAnnouncement");
}

// Found while shown, then hidden until double shooting begins.
void UI_Manager::_loading_DoubleShootUI() { DoubleShoot_UI = found_by_name("DoubleShoot_UI"); }

void UI_Manager::_loading_Hitscounter_Parameters() {
  HitsCounterCanvas = found_by_name("HitsCounterCanvas");
  set_opacity(HitsCounterCanvas, 0.0f);
  HitsCounter_Text = found_by_name("HitsCounter_Text");
  HitsCounter_Background_img = found_by_name("HitsCounter_Background");
}

void UI_Manager::_loading_AdrenalineParamaters() { AdrenalineText = found_by_name("AdrenalineText"); }

void UI_Manager::_loading_Achivements_Announcer_Parameters() {
  Achivements_Announcer = found_by_name("Achivements_Announcer");
  // The label is looked up under the announcer and not in the whole scene, since stage texts also
  // have a child called "Text". Without an announcer or a label the stored id is empty.
  const engine::SceneObject* announcer = resolved(Achivements_Announcer);
  const engine::SceneObject* text = announcer ? announcer->child("Text") : nullptr;
  Achivements_Announcer_text = text ? text->id() : engine::ObjectId{};
  // The announcer is hidden by opacity alone, which is also the value its fade-in starts from.
  set_opacity(Achivements_Announcer, 0.0f);
}

void UI_Manager::_start_GoldMachinegunUI() {
  set_text(stage_GoldText, float_text(Player_Manager::GoldInt_Current));
  fill(GoldScrollBar, gold_fraction());
  tint(GoldBarHandle, kYellow);
  show(WeaponAnnouncement, false);
}

void UI_Manager::_start_AdrenalineParameters() { _Update_AdrenalineValue(); }

void UI_Manager::_starts_DoubleShootUI_Parameters() { show(DoubleShoot_UI, false); }

void UI_Manager::on_remove() {
  // A routine ends with its host, so announcements cut short by the stage's end never reach
  // their own ending.
  if (_weaponAnnouncements_Running == 0) return;
  // A leftover count would make the next announcement skip saving the time scale, and its ending
  // would never get down to 0 to restore it.
  _weaponAnnouncements_Running = 0;
  // The saved scale is above 0, so this also lifts a pause, unlike the normal ending, which leaves
  // a paused game alone.
  world().set_time_scale(_timeScale_BeforeAnnouncements);
}

// --- Achievement announcer ---------------------------------------------------------------

void UI_Manager::Achivement_Announcer(std::string _incomingText) {
  start_routine(Achivement_AnnouncerIE(std::move(_incomingText)));
}

// The text is taken by value so that the routine owns it; a reference could outlive the caller's
// string once the routine is suspended.
engine::Routine UI_Manager::Achivement_AnnouncerIE(std::string _incomingText) {
  set_text(Achivements_Announcer_text, std::move(_incomingText));
  AUD_Manager::PlayStageSound("Fanfare_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.08f, 0.0f, 0.0f);
  // The group is looked up again on each pass because the object may go away while the routine
  // waits for a frame; the loop then simply ends.
  for (engine::UiGroup* group; (group = group_of(Achivements_Announcer)) && group->opacity() < 1.0f;) {
    group->set_opacity(group->opacity() + kAnnouncerFadeInPerSecond * delta_time());
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(kAnnouncerHoldSeconds);
  for (engine::UiGroup* group; (group = group_of(Achivements_Announcer)) && group->opacity() > 0.0f;) {
    group->set_opacity(group->opacity() - kAnnouncerFadeOutPerSecond * delta_time());
    co_await engine::next_frame();
  }
}

// --- Adrenaline --------------------------------------------------------------------------

void UI_Manager::_Update_AdrenalineValue() {
  // Floor and a plain cast differ below zero: 99.9 shows as 99 either way, but -0.5 shows as -1
  // where the cast alone would give 0.
  set_text(AdrenalineText, std::to_string(static_cast<int>(std::floor(Player_Manager::AdrenalineFloat))));
}

// --- Hit counter -------------------------------------------------------------------------

void UI_Manager::NewHit_UI_Display() {
  set_text(HitsCounter_Text, std::to_string(Player_Manager::CurrentHits) + " HITS!");
  // The upper bound is exclusive, so the draw gives 0 to 3 and a key such as
  // "HitCounterBackgroundEffect_2". If the key is not in the dictionary, the previous sprite
  // stays.
  _hitsCounter_RandomInd = world().random().range(0, kHitsCounterBackgrounds);
  const auto background = RS_Manager::HitsCounterBackground_Dictionary.find("HitCounterBackgroundEffect_" +
                                                                            std::to_string(_hitsCounter_RandomInd));
  auto* image = part_of<engine::Image>(HitsCounter_Background_img);
  if (image && background != RS_Manager::HitsCounterBackground_Dictionary.end()) image->sprite = background->second;
  start_routine(HitsCounterSparks());
}

// Each hit sets the scale back to 1 and the shared progress to 0, then grows both together. The
// test comes before the step, so the last step may pass the limit: at 50 frames a second each adds
// 0.12, and the fifth takes the progress from 0.48 to 0.6 and the scale to 1.6. That scale stays
// until the next hit.
engine::Routine UI_Manager::HitsCounterSparks() {
  set_scale(HitsCounterCanvas, 1.0f);
  _hitsCounter_counter = 0.0f;
  while (_hitsCounter_counter < kHitsPopLength) {
    _hitsCounter_counter += kHitsPopPerSecond * delta_time();
    set_scale(HitsCounterCanvas, 1.0f + _hitsCounter_counter);
    co_await engine::next_frame();
  }
}

void UI_Manager::HitCounter_display_fadesIn() { start_routine(HitCounter_display_fadesInIE()); }

// Starts from the present opacity, so a display caught halfway through a fade-out rises from there
// without a jump.
engine::Routine UI_Manager::HitCounter_display_fadesInIE() {
  for (engine::UiGroup* group; (group = group_of(HitsCounterCanvas)) && group->opacity() < 1.0f;) {
    group->set_opacity(group->opacity() + kHitsFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
  // Ends on exactly 1, whatever the size of the last step.
  set_opacity(HitsCounterCanvas, 1.0f);
}

void UI_Manager::HitCounter_display_fadesOut() { start_routine(HitCounter_display_fadesOutIE()); }

// HitCounterIsCounting is read before every step, so it must already be false when this starts;
// otherwise the loop ends at once and leaves the display at full opacity. Undisturbed, the fade
// takes about 0.2 s.
engine::Routine UI_Manager::HitCounter_display_fadesOutIE() {
  engine::log("Hitscounter fade out ENTERED");
  set_opacity(HitsCounterCanvas, 1.0f);
  for (engine::UiGroup* group;
       (group = group_of(HitsCounterCanvas)) && group->opacity() > 0.0f && !Player_Manager::HitCounterIsCounting;) {
    engine::log("Hitscounter fade out IF ENTERED");
    group->set_opacity(group->opacity() - kHitsFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
}

// --- Power -------------------------------------------------------------------------------

void UI_Manager::PowerUI_Value_Updates() { set_text(PowerText, std::to_string(Player_Manager::Power)); }

// Only the caller can start this as a routine; there is no plain operation for it here. The flash
// ends on fixed values, white and scale 1, not on what the icon had before, so any other tint or
// scale given to the icon is lost.
engine::Routine UI_Manager::PowerUI_Display_BlinksIE() {
  tint(PowerImage_go, kPowerIconFlash);
  set_scale(PowerImage_go, kPowerIconFlashScale);
  tint(PowerCanvas, kWhite);
  co_await engine::wait_seconds(kPowerBlinkSeconds);
  tint(PowerImage_go, kWhite);
  set_scale(PowerImage_go, 1.0f);
  tint(PowerCanvas, kWhite);
}

// --- Double shooting ---------------------------------------------------------------------

void UI_Manager::DoubleShoot_Display_ON() { show(DoubleShoot_UI, true); }

void UI_Manager::DoubleShoot_Display_OFF() { show(DoubleShoot_UI, false); }

// --- Gold --------------------------------------------------------------------------------

void UI_Manager::Goldbar_decrease_whileShootingUI() {
  // Bar and number are both written from the same current gold, so they stay in step; the handle's
  // colour is left alone.
  fill(GoldScrollBar, gold_fraction());
  set_text(stage_GoldText, rounded_text(Player_Manager::GoldInt_Current));
}

// The bar is not touched here and keeps its last fill.
void UI_Manager::Resets_Gold_MachinegunUI() {
  set_text(stage_GoldText, rounded_text(Player_Manager::GoldInt_Current));
  tint(GoldBarHandle, kYellow);
}

// Only the bar and its handle change; the gold number stays as it was last written.
void UI_Manager::GoldUI_Value_Updates() {
  fill(GoldScrollBar, gold_fraction());
  tint(GoldBarHandle, kYellow);
}

// --- Weapon announcement -----------------------------------------------------------------

void UI_Manager::WeaponAnnouncement_Shows() { start_routine(WeaponAnnouncement_showsIE()); }

// The beginning and the ending must stay paired around the fades, since they keep the count of
// running announcements. on_remove covers a routine that is cut short between them.
engine::Routine UI_Manager::WeaponAnnouncement_showsIE() {
  _weaponAnnouncement_begins();
  for (engine::UiGroup* group; (group = group_of(WeaponAnnouncement)) && group->opacity() < 1.0f;) {
    // The frame time is already slowed: at 50 frames a second and a fifth of the speed it is 0.004
    // s, so each frame adds 0.28 and the fourth passes 1.
    group->set_opacity(group->opacity() + kWeaponFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
  set_opacity(WeaponAnnouncement, 1.0f);
  co_await engine::wait_seconds(kWeaponHoldSeconds);
  for (engine::UiGroup* group; (group = group_of(WeaponAnnouncement)) && group->opacity() > 0.0f;) {
    group->set_opacity(group->opacity() - kWeaponFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
  _weaponAnnouncement_ends();
}

// Say the first announcement begins at scale 1: it saves 1 and sets 0.2. A second one beginning
// now reads 0.2, but the count is 1, so the saved 1 is kept. This is why the test has to come
// before the count goes up.
void UI_Manager::_weaponAnnouncement_begins() {
  const float scale = world().time_scale();
  // The first one keeps the time scale to go back to (normal speed if it begins under a pause).
  if (_weaponAnnouncements_Running == 0) _timeScale_BeforeAnnouncements = scale > 0.0f ? scale : 1.0f;
  ++_weaponAnnouncements_Running;
  show(WeaponAnnouncement, true);
  // An overlapping announcement starts the shared banner's fade again from 0.
  set_opacity(WeaponAnnouncement, 0.0f);
  if (!game_is_paused()) world().set_time_scale(kWeaponSlowMotion);
}

void UI_Manager::_weaponAnnouncement_ends() {
  // With two running, the first ending takes the count from 2 to 1 and returns, so banner and slow
  // motion last until the second ends.
  if (--_weaponAnnouncements_Running > 0) return;
  _weaponAnnouncements_Running = 0;
  set_opacity(WeaponAnnouncement, 0.0f);
  show(WeaponAnnouncement, false);
  // While the game is paused the scale stays 0, so an ending announcement cannot set the game
  // going behind the menu.
  if (!game_is_paused()) world().set_time_scale(_timeScale_BeforeAnnouncements);
}

}  // namespace game
