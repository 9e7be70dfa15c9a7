/*
 * Keeps the player's values for the stage and turns changes to them into HUD updates and
 * consequences. Creation looks up the HUD objects and the start step writes starting values into
 * them, so the lookups have to come first. Hits feed the combo and the combo feeds the grenade
 * loader; adrenaline and gold arrive as amounts that are added, clamped, drawn and tested against
 * thresholds, with a short colour flash. A crossed threshold hands control on, to the grenade
 * button, the machine gun or the soldier's death. The values are static and outlive the component,
 * which is why the start step resets the gold, adrenaline, grenade and double-shooting ones.
 */
#include "game/player/Player_Manager.h"

#include <string>

#include "engine/log.h"
#include "engine/start_routine_on.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/number_text.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/common/static_fields.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/ui/RTScaleUpAndDown_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

// The n-th hit of a combo adds 0.02 x n, so n hits add 0.01 x n x (n + 1) in total. From an empty
// loader 31 hits give 9.92 and the 32nd gives 10.56, which passes the limit of 10.
constexpr float kGrenadePerHitInCombo = 0.02f;
constexpr int kHitsAchievementCount = 100;
constexpr int kHitsAchievementIndex = 2;
constexpr float kFullBandFrom = 150.0f;
constexpr float kLowBandUpTo = 50.0f;
// The overlay goes only above 51, so it does not flicker at the threshold.
constexpr float kLowHealthClearsAbove = 51.0f;
constexpr float kBarrierHealPerAdrenaline = 50.0f;
constexpr float kMachineGunGold = 1000.0f;
constexpr float kBlinkSeconds = 0.1f;

using engine::kWhite;
using engine::kYellow;
constexpr engine::Color kGrenadeLoading{0.9f, 0.9f, 0.0f, 1.0f};
constexpr engine::Color kGrenadeLoaded{0.0f, 0.9f, 0.0f, 1.0f};

void set_grenade_picture(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (auto* image = part_of<engine::Image>(Player_Manager::GrenadeImage)) image->sprite = sprite;
}

void removes_low_health_overlay() {
  // Looks for the name an instantiated copy carries, not the name of the resource. Does nothing if
  // no overlay is showing, so it may be called freely.
  if (engine::SceneObject* overlay = engine::World::current()->find("LowHealthUI(Clone)")) {
    engine::World::current()->remove(*overlay);
  }
}

void styles_gold_text(const engine::Color& color, int largest_size) {
  if (auto* text = part_of<engine::Text>(UI_Manager::stage_GoldText)) {
    text->color = color;
    text->max_size = largest_size;
  }
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------

void Player_Manager::on_create() {
  // _ST_ManagersInstance is the way to UI_Manager and ST_Manager in the methods below; they look
  // the component up again at each use and do not keep a pointer.
  _loading_StageManagersInstance();
  _loading_AdrenalineParameters();
  _loading_PlayerEndBarrierUI();
  _loading_GrenadeParameters();
}

void Player_Manager::on_start() {
  // Relies on the bar and handle ids found in on_create.
  _start_AdrenalineParameters();
  _start_GoldParameters();
  _start_GrenadeParameters();
  _starts_DoubleShooting_Parameters();
}

void Player_Manager::_loading_StageManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

// --- Power -----------------------------------------------------------------------------

void Player_Manager::_starts_PowerParameters() {
  Power = _powerOrigValue;
  UI_Manager::PowerUI_Value_Updates();
  if (!is_fortress_stage()) return;
  // A fortress stage starts from the fixed value and ignores whatever _powerOrigValue holds.
  Power = kStartingPower;
  UI_Manager::PowerUI_Value_Updates();
}

void Player_Manager::PowerCollectedCoroutine(int _incomingPower) {
  // Pickups add up without an upper limit.
  Power += _incomingPower;
  UI_Manager::PowerUI_Value_Updates();
  engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::PowerUI_Display_BlinksIE);
}

// --- Hit combo -------------------------------------------------------------------------

void Player_Manager::NewHit() {
  // The first hit of a combo opens the display and enables the counter window before it is
  // counted; later ones go straight to HitCounts. Both paths count the hit exactly once.
  if (HitCounterIsCounting) {
    HitCounts();
    return;
  }
  engine::log("HitsCounter gets active");
  if (UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->HitCounter_display_fadesIn();
  HitCounterIsCounting = true;
  HitsCounter_gets_enabled();
  HitCounts();
}

void Player_Manager::HitCounts() {
  // Raised before it is used, so the first hit is worth 0.02 and not 0.
  CurrentHits += 1;
  Grenade_new_value(static_cast<float>(CurrentHits) * kGrenadePerHitInCombo);
  // Restarts the time allowed until the next hit, so a combo lasts as long as the hits keep
  // coming.
  HitsCounter_Counter::HitsCounter_counter = 0.0f;
  UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance);
  if (ui) ui->NewHit_UI_Display();
  AUD_Manager::PlayStageSound("HitConfirm_Sound", AUD_Manager::HitConfirmSpeaker, 1.1f, 1.11f, 0.0f, 0.0f);
  // Tests for exactly 100, so the announcement comes once in a combo and not on each later hit.
  // Fortress stages give no such achievement.
  if (CurrentHits != kHitsAchievementCount || is_fortress_stage()) return;
  Tarvo_GameManager::Saves_Arcade_Achivements(ST_Manager::CurrentStageBuildIndex, kHitsAchievementIndex);
  engine::start_routine_on(ui, &UI_Manager::Achivement_AnnouncerIE, "100 HITS ACHIEVED!");
}

void Player_Manager::HitsCounter_gets_enabled() {
  const engine::SceneObject* canvas = engine::World::current()->find("HitsCounterCanvas");
  if (auto* window = canvas ? canvas->get<HitsCounter_Counter>() : nullptr) window->set_enabled(true);
}

// --- Double shooting -------------------------------------------------------------------

void Player_Manager::_starts_DoubleShooting_Parameters() {
  DoubleShootingIsActive = false;
  DoubleShootDuration = kDoubleShootSeconds;
}

void Player_Manager::DoubleShootGetsActive() {
  DoubleShootingIsActive = true;
  DoubleShootDuration = kDoubleShootSeconds;  // a new pickup restarts the time, it does not add
  UI_Manager::DoubleShoot_Display_ON();
}

void Player_Manager::DoubleShootGetsUnactive() {
  DoubleShootingIsActive = false;
  UI_Manager::DoubleShoot_Display_OFF();
}

// --- Grenade loader --------------------------------------------------------------------

void Player_Manager::_loading_GrenadeParameters() {
  GrenadeScrollBar = found_by_name("GrenadeScrollbar");
  GrenadeBarHandle = found_by_name("GrenadeHandle");
  tint(GrenadeBarHandle, kGrenadeLoading);
  GrenadeButton = found_by_name("GrenadeButton");
  // The button's own object also carries the picture, so both ids name the same object.
  GrenadeImage = GrenadeButton;
  if (auto* clicks = part_of<engine::Button>(GrenadeButton)) {
    // GrenadeIsBeenThrown is static, so the handler needs no pointer to this component.
    _grenadeButtonClick = clicks->add_click([] { GrenadeIsBeenThrown(); });
  } else {
    engine::warn("Player_Manager: no object \"GrenadeButton\" with a Button");
  }
}

void Player_Manager::_start_GrenadeParameters() {
  // The picture, counter, bar and flag have to agree. A flag left set from an earlier stage would
  // block loading in Grenade_new_value.
  set_grenade_picture(RS_Manager::Grenade_0);
  _grenadeLoader_Counter = 0.0f;
  fill(GrenadeScrollBar, 0.0f);
  GrenadeIsEnabled = false;
}

void Player_Manager::Grenade_new_value(float _incomingValue) {
  // Loading is frozen while the soldier is off the stage and while a grenade waits.
  if (!ST_Manager::Player01IsOnStage || GrenadeIsEnabled) return;
  _grenadeLoader_Counter += _incomingValue;
  _updatesGrenadeBar();
  // Comes after the redraw so that the bar is already full when the button becomes ready. The
  // surplus over the limit is not carried over: a throw sets the counter to 0, so 10.56 does not
  // leave 0.56.
  if (_grenadeLoaderLimit <= _grenadeLoader_Counter) _enablesGrenade();
}

void Player_Manager::_updatesGrenadeBar() {
  start_routine(Grenade_loading_Bar_Blinks());
  fill(GrenadeScrollBar, _grenadeLoader_Counter / _grenadeLoaderLimit);
}

engine::Routine Player_Manager::Grenade_loading_Bar_Blinks() {
  tint(GrenadeBarHandle, kGrenadeLoading);
  co_await engine::wait_seconds(kBlinkSeconds);
  // Asks again after the wait, because the same hit may have made the grenade ready meanwhile; the
  // white handle set by _enablesGrenade must then stay.
  if (!GrenadeIsEnabled) tint(GrenadeBarHandle, kGrenadeLoaded);
}

void Player_Manager::_enablesGrenade() {
  if (!Tarvo_GameManager::Tutorial_grenade_isBeenPlayed && !is_fortress_stage()) ST_Manager::Tutorial_Starts("Grenade");
  GrenadeIsEnabled = true;
  set_grenade_picture(RS_Manager::Grenade_1);
  tint(GrenadeBarHandle, kWhite);
  // Makes the button pulse until the throw takes the component off again. Grenade_new_value lets
  // nothing through while a grenade waits, so it is not added twice.
  if (engine::SceneObject* picture = resolved(GrenadeImage)) picture->add<RTScaleUpAndDown_Behaviour>();
  ST_Manager::GrenadePointer_isTracking = true;
  ST_Manager::GrenadePointer_ON();
}

void Player_Manager::GrenadeIsBeenThrown() {
  // A ready grenade cannot be thrown by a soldier who has fallen.
  if (!GrenadeIsEnabled || !ST_Manager::Player01IsOnStage) return;
  const engine::SceneObject* soldier = resolved(ST_Manager::Player01);
  // The launch is left to the soldier, whose position is where the grenade appears.
  if (auto* behaviour = soldier ? soldier->get<Player01Behaviour>() : nullptr) behaviour->LaunchesGrenade();
  AUD_Manager::PlayStageSound("GrenadeThrow_Sound", AUD_Manager::GrenadeExplosionsSpeaker, 0.6f, 1.4f, 0.0f, 0.0f);
  set_grenade_picture(RS_Manager::Grenade_0);
  tint(GrenadeBarHandle, kGrenadeLoading);
  if (engine::SceneObject* picture = resolved(GrenadeImage)) {
    picture->remove<RTScaleUpAndDown_Behaviour>();
    // Taking the component off would leave the picture at whatever size the pulse had reached, so
    // its width and height are put back to 1.
    if (auto* rect = picture->get<engine::UiRect>()) rect->scale = {1.0f, 1.0f, rect->scale.z};
  }
  // The bar is not redrawn: it shows full until the next hit redraws it.
  _grenadeLoader_Counter = 0.0f;
  ST_Manager::GrenadePointer_isTracking = false;
  GrenadeIsEnabled = false;
}

// --- Adrenaline ------------------------------------------------------------------------

void Player_Manager::_loading_AdrenalineParameters() {
  AdrenalineBar = found_by_name("AdrenalineBar");
  AdrenalineBarHandle = found_by_name("AdrenalineBarHandle");
  // Full just until the start step, which draws the real starting level of 200 / 250 = 0.8.
  fill(AdrenalineBar, 1.0f);
}

void Player_Manager::_start_AdrenalineParameters() {
  AdrenalineFloat = kStartingAdrenaline;
  AdrenalineFloatLimit = kAdrenalineLimit;
  _Adr_current_color = _Adr_Full_color;
  tint(AdrenalineBarHandle, _Adr_current_color);
  fill(AdrenalineBar, AdrenalineFloat / AdrenalineFloatLimit);
}

engine::Routine Player_Manager::PlayerHitIEnumerator(float _incomingAdrenaline) {
  // A won stage is not lost again: nothing still flying may down the soldier.
  if (_incomingAdrenaline < 0.0f && ST_Manager::StageIsWon) co_return;
  AdrenalineFloat += _incomingAdrenaline;
  // Clamps at the lower end, so a hit of 50 at 30 adrenaline leaves 0 and the bar never gets a
  // negative share.
  if (AdrenalineFloat <= 0.0f) AdrenalineFloat = 0.0f;
  fill(AdrenalineBar, AdrenalineFloat / AdrenalineFloatLimit);
  // May end in PlayerDies, which removes the soldier's object. The rest of the routine still runs,
  // as it touches just the HUD.
  _checkAdrenalineStates();
  tint(AdrenalineBarHandle, BlinkRedColor);
  if (UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->_Update_AdrenalineValue();
  co_await engine::wait_seconds(kBlinkSeconds);
  // The band is worked out after the wait from the adrenaline of that moment, so when several
  // flashes overlap, the last one to finish leaves the right colour.
  _checkAdrBarColor();
  tint(AdrenalineBarHandle, _Adr_current_color);
}

void Player_Manager::ArenalineBoxCollectedCoroutine(float _incomingAdrenaline) {
  start_routine(ArenalineBoxCollectedIEnumerator(_incomingAdrenaline));
}

engine::Routine Player_Manager::ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline) {
  // Barriers get the whole amount, before the soldier's own gain is capped. A pickup of 30 at 240
  // adrenaline raises him by 10 to 250 but still heals barriers for 30 x 50 = 1500.
  _BarrierGetsHealedIn_FR_ST(_incomingAdrenaline);
  AdrenalineFloat += _incomingAdrenaline;
  if (AdrenalineFloat >= AdrenalineFloatLimit) AdrenalineFloat = AdrenalineFloatLimit;
  fill(AdrenalineBar, AdrenalineFloat / AdrenalineFloatLimit);
  tint(AdrenalineBarHandle, BlinkColor);
  if (UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->_Update_AdrenalineValue();
  // A gain can also take the low-health overlay away, which is why the thresholds are tested here
  // as well as on a hit.
  _checkAdrenalineStates();
  co_await engine::wait_seconds(kBlinkSeconds);
  _checkAdrBarColor();
  tint(AdrenalineBarHandle, _Adr_current_color);
}

void Player_Manager::_checkAdrBarColor() {
  // The three bands do not overlap and leave no gap: 150 is full, 149 is middle, 51 is middle and
  // 50 is low.
  if (AdrenalineFloat >= kFullBandFrom) _Adr_current_color = _Adr_Full_color;
  if (AdrenalineFloat > kLowBandUpTo && AdrenalineFloat < kFullBandFrom) _Adr_current_color = _Adr_Mid_color;
  if (AdrenalineFloat <= kLowBandUpTo) _Adr_current_color = _Adr_Low_color;
}

void Player_Manager::_checkAdrenalineStates() {
  // The flag keeps the overlay from being added again by further hits in the low band. Falling to
  // 50 shows it, a gain to 51 leaves it, and 52 removes it.
  if (AdrenalineFloat <= kLowBandUpTo && !ST_Manager::PlayerIsLowOnHealth) {
    UI_Manager::EffectToUI(RS_Manager::LowHealthUI, {}, {}, UI_Manager::StageCanvas,
                           UI_Manager::StageCanvasEffectsHolder);
    ST_Manager::PlayerIsLowOnHealth = true;
  }
  if (AdrenalineFloat > kLowHealthClearsAbove && ST_Manager::PlayerIsLowOnHealth) {
    removes_low_health_overlay();
    ST_Manager::PlayerIsLowOnHealth = false;
  }
  if (AdrenalineFloat <= 0.0f) removes_low_health_overlay();
  // PlayerDies clears Player01IsOnStage, so another hit at 0 adrenaline does not kill him a second
  // time.
  if (AdrenalineFloat <= 0.0f && ST_Manager::Player01IsOnStage) PlayerDies();
}

void Player_Manager::PlayerDies() {
  AUD_Manager::PlayStageSound("PlayerDies_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (auto* button = part_of<engine::Button>(UI_Manager::PauseButton)) button->set_enabled(false);
  ST_Manager::Player01IsOnStage = false;
  ST_Manager* stage = part_of<ST_Manager>(_ST_ManagersInstance);
  if (engine::SceneObject* soldier = resolved(ST_Manager::Player01)) {
    // Has to be read before the object is removed; it keeps how far along x the soldier had come.
    if (stage) stage->xPos_PlayerRespawn = soldier->position().x;
    world().remove(*soldier);
  }
  if (!is_fortress_stage()) {
    // Arcade stages continue in ST_Manager's routine, while fortress stages leave what follows to
    // their own manager.
    engine::start_routine_on(stage, &ST_Manager::PlayerDownIE);
    return;
  }
  if (auto* waves = FortressStage_Manager::find_on_stage()) waves->Fortress_PlayerDown();
}

void Player_Manager::_BarrierGetsHealedIn_FR_ST(float _incomingAdrenaline) {
  if (!is_fortress_stage()) return;
  // The list is rebuilt on each heal, so barriers destroyed since the last one drop out.
  BarriersIn_FR_ST.clear();
  for (engine::SceneObject* barrier : world().find_all_with_tag("Barrier")) {
    BarriersIn_FR_ST.push_back(barrier->id());
    if (auto* health = barrier->get<FR_Barrier_Behaviour>()) {
      health->GetsHealed(_incomingAdrenaline * kBarrierHealPerAdrenaline);
    }
  }
}

// --- End-barrier display ---------------------------------------------------------------

void Player_Manager::_loading_PlayerEndBarrierUI() {
  PlayerEndBarrierUI = found_by_name("PlayerEndBarrierUI");
  tint(PlayerEndBarrierUI, _origColor);
}

engine::Routine Player_Manager::_playerEndBarrier_blinksIE() {
  tint(PlayerEndBarrierUI, _blinkColor);
  co_await engine::wait_seconds(kBlinkSeconds);
  tint(PlayerEndBarrierUI, _origColor);
}

// --- Gold and the machine gun ----------------------------------------------------------

void Player_Manager::_start_GoldParameters() {
  GoldInt_Current = 0.0f;
  GoldInt_Max = kStartingGoldMax;
  // A stage starts with the rifle, even when the last one ended with the machine gun firing.
  MachineGunIsRunning = false;
}

engine::Routine Player_Manager::GoldCollectedIEnumerator(int _incomingGold) {
  GoldInt_Current += static_cast<float>(_incomingGold);
  set_text(UI_Manager::stage_GoldText, float_text(GoldInt_Current));
  // Capped before the check and the bar, so the share drawn is at most 1.
  if (GoldInt_Current >= GoldInt_Max) GoldInt_Current = GoldInt_Max;
  _checkGoldStatus();
  styles_gold_text(kYellow, 50);
  fill(UI_Manager::GoldScrollBar, GoldInt_Current / GoldInt_Max);
  tint(UI_Manager::GoldBarHandle, kWhite);
  co_await engine::wait_seconds(kBlinkSeconds);
  styles_gold_text(kWhite, 40);
  // Chosen after the wait, so a pickup that has just switched the machine gun on leaves the handle
  // white and not yellow.
  tint(UI_Manager::GoldBarHandle, MachineGunIsRunning ? kWhite : kYellow);
}

void Player_Manager::_checkGoldStatus() {
  // 900 + 100 switches the gun on, but 950 + 100 = 1050 passes the mark without doing so.
  if (GoldInt_Current != kMachineGunGold) return;
  // Gold landing after the soldier's death has no gun to swap; the next soldier gets it.
  if (!ST_Manager::Player01IsOnStage) {
    engine::log("Player_Manager: gold at 1000 with no soldier on the stage; the machine gun waits for the next one");
    return;
  }
  _activesMachineGun();
}

void Player_Manager::_activesMachineGun() {
  // Reached through _checkGoldStatus alone, which has made sure that a soldier is there to hold
  // the gun.
  WP_Manager::Set_Machinegun_AsCurrentGun();
  MachineGunIsRunning = true;
  engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::WeaponAnnouncement_showsIE);
  AUD_Manager::PlayStageSound("OrchestraHit_Sound", AUD_Manager::WeaponEffectsSpeaker, 1.6f, 1.62f, 0.0f, 0.0f);
}

void Player_Manager::Resets_Gold_Machinegun() {
  // Empties the gold and its display but leaves MachineGunIsRunning and the current gun as they
  // are.
  GoldInt_Current = 0.0f;
  UI_Manager::Resets_Gold_MachinegunUI();
}

// --- Statics ---------------------------------------------------------------------------

HEDGEROW_REGISTER_STATICS(Player_Manager, PLAYER_MANAGER_STATICS)

}  // namespace game
