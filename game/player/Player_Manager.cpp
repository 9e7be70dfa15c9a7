#include "game/player/Player_Manager.h"

#include <sstream>
#include <string>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/shell/static_fields.h"
#include "game/stage/stage_managers.h"
#include "game/ui/RTScaleUpAndDown_Behaviour.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/hud_parts.h"

namespace game {

namespace {

constexpr int kStartingPower = 20;
constexpr float kDoubleShootSeconds = 20.0f;
constexpr float kGrenadePerHitInCombo = 0.02f;
constexpr int kHitsAchievementCount = 100;
constexpr int kHitsAchievementIndex = 2;
constexpr float kStartingAdrenaline = 200.0f;
constexpr float kAdrenalineLimit = 250.0f;
constexpr float kFullBandFrom = 150.0f;
constexpr float kLowBandUpTo = 50.0f;
// The overlay goes only above 51, so it does not flicker at the threshold.
constexpr float kLowHealthClearsAbove = 51.0f;
constexpr float kBarrierHealPerAdrenaline = 50.0f;
constexpr float kStartingGoldMax = 1500.0f;
constexpr float kMachineGunGold = 1000.0f;
constexpr float kBlinkSeconds = 0.1f;

constexpr engine::Color kAdrenalineFull{0.627f, 0.627f, 1.0f, 1.0f};
constexpr engine::Color kAdrenalineMid{1.0f, 0.5f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kGrenadeLoading{0.9f, 0.9f, 0.0f, 1.0f};
constexpr engine::Color kGrenadeLoaded{0.0f, 0.9f, 0.0f, 1.0f};

engine::SceneObject* resolved(engine::ObjectId id) { return engine::World::current()->resolve(id); }

void set_grenade_picture(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (auto* image = part_of<engine::Image>(Player_Manager::GrenadeImage)) image->sprite = sprite;
}

void removes_low_health_overlay() {
  if (engine::SceneObject* overlay = engine::World::current()->find("LowHealthUI(Clone)")) {
    engine::World::current()->remove(*overlay);
  }
}

// The gold number as the HUD shows it: whole numbers without decimals.
std::string gold_text(float gold) {
  std::ostringstream text;
  text << gold;
  return text.str();
}

void styles_gold_text(const engine::Color& color, int largest_size) {
  if (auto* text = part_of<engine::Text>(UI_Manager::stage_GoldText)) {
    text->color = color;
    text->max_size = largest_size;
  }
}

}  // namespace

int Player_Manager::Power = kStartingPower;
int Player_Manager::_powerOrigValue = kStartingPower;
int Player_Manager::CurrentHits = 0;
bool Player_Manager::HitCounterIsCounting = false;
bool Player_Manager::DoubleShootingIsActive = false;
float Player_Manager::DoubleShootDuration = kDoubleShootSeconds;
engine::ObjectId Player_Manager::GrenadeScrollBar;
engine::ObjectId Player_Manager::GrenadeBarHandle;
engine::ObjectId Player_Manager::GrenadeImage;
engine::ObjectId Player_Manager::GrenadeButton;
float Player_Manager::_grenadeLoader_Counter = 0.0f;
bool Player_Manager::GrenadeIsEnabled = false;
float Player_Manager::AdrenalineFloat = kStartingAdrenaline;
float Player_Manager::AdrenalineFloatLimit = kAdrenalineLimit;
engine::ObjectId Player_Manager::AdrenalineBar;
engine::ObjectId Player_Manager::AdrenalineBarHandle;
engine::Color Player_Manager::_Adr_Full_color = kAdrenalineFull;
engine::Color Player_Manager::_Adr_Mid_color = kAdrenalineMid;
engine::Color Player_Manager::_Adr_Low_color = kRed;
engine::Color Player_Manager::BlinkColor = kWhite;
engine::Color Player_Manager::BlinkRedColor = kRed;
engine::ObjectId Player_Manager::PlayerEndBarrierUI;
float Player_Manager::GoldInt_Current = 0.0f;
float Player_Manager::GoldInt_Max = kStartingGoldMax;
bool Player_Manager::MachineGunIsRunning = false;

// --- Lifecycle -------------------------------------------------------------------------

void Player_Manager::on_create() {
  _loading_StageManagersInstance();
  _loading_AdrenalineParameters();
  _loading_PlayerEndBarrierUI();
  _loading_GrenadeParameters();
}

void Player_Manager::on_start() {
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
  Power = kStartingPower;
  UI_Manager::PowerUI_Value_Updates();
}

void Player_Manager::PowerCollectedCoroutine(int _incomingPower) {
  Power += _incomingPower;
  UI_Manager::PowerUI_Value_Updates();
  if (UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance)) start_routine(ui->PowerUI_Display_BlinksIE());
}

// --- Hit combo -------------------------------------------------------------------------

void Player_Manager::NewHit() {
  if (HitCounterIsCounting) {
    HitCounts();
    return;
  }
  engine::log("HitsCounter gets active");
  if (UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance)) ui->HitCounter_display_fadesIn();
  HitCounterIsCounting = true;
  HitsCounter_gets_enabled();
  HitCounts();
}

void Player_Manager::HitCounts() {
  CurrentHits += 1;
  Grenade_new_value(static_cast<float>(CurrentHits) * kGrenadePerHitInCombo);
  HitsCounter_Counter::HitsCounter_counter = 0.0f;
  UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance);
  if (ui) ui->NewHit_UI_Display();
  AUD_Manager::PlayStageSound("HitConfirm_Sound", AUD_Manager::HitConfirmSpeaker, 1.1f, 1.11f, 0.0f, 0.0f);
  if (CurrentHits != kHitsAchievementCount || is_fortress_stage()) return;
  Tarvo_GameManager::Saves_Arcade_Achivements(ST_Manager::CurrentStageBuildIndex, kHitsAchievementIndex);
  if (ui) ui->start_routine(ui->Achivement_AnnouncerIE("100 HITS ACHIEVED!"));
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
  GrenadeImage = GrenadeButton;
  if (auto* clicks = part_of<engine::Button>(GrenadeButton)) {
    clicks->add_click([] { GrenadeIsBeenThrown(); });
  } else {
    engine::warn("Player_Manager: no object \"GrenadeButton\" with a Button");
  }
}

void Player_Manager::_start_GrenadeParameters() {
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
  if (_grenadeLoaderLimit <= _grenadeLoader_Counter) _enablesGrenade();
}

void Player_Manager::_updatesGrenadeBar() {
  start_routine(Grenade_loading_Bar_Blinks());
  fill(GrenadeScrollBar, _grenadeLoader_Counter / _grenadeLoaderLimit);
}

engine::Routine Player_Manager::Grenade_loading_Bar_Blinks() {
  tint(GrenadeBarHandle, kGrenadeLoading);
  co_await engine::wait_seconds(kBlinkSeconds);
  if (!GrenadeIsEnabled) tint(GrenadeBarHandle, kGrenadeLoaded);
}

void Player_Manager::_enablesGrenade() {
  if (!Tarvo_GameManager::Tutorial_grenade_isBeenPlayed && !is_fortress_stage()) ST_Manager::Tutorial_Starts("Grenade");
  GrenadeIsEnabled = true;
  set_grenade_picture(RS_Manager::Grenade_1);
  tint(GrenadeBarHandle, kWhite);
  if (engine::SceneObject* picture = resolved(GrenadeImage)) picture->add<RTScaleUpAndDown_Behaviour>();
  ST_Manager::GrenadePointer_isTracking = true;
  ST_Manager::GrenadePointer_ON();
}

void Player_Manager::GrenadeIsBeenThrown() {
  // A ready grenade cannot be thrown by a soldier who has fallen.
  if (!GrenadeIsEnabled || !ST_Manager::Player01IsOnStage) return;
  const engine::SceneObject* soldier = resolved(ST_Manager::Player01);
  if (auto* behaviour = soldier ? soldier->get<Player01Behaviour>() : nullptr) behaviour->LaunchesGrenade();
  AUD_Manager::PlayStageSound("GrenadeThrow_Sound", AUD_Manager::GrenadeExplosionsSpeaker, 0.6f, 1.4f, 0.0f, 0.0f);
  set_grenade_picture(RS_Manager::Grenade_0);
  tint(GrenadeBarHandle, kGrenadeLoading);
  if (engine::SceneObject* picture = resolved(GrenadeImage)) {
    picture->remove<RTScaleUpAndDown_Behaviour>();
    picture->set_local_scale({1.0f, 1.0f, picture->local_scale().z});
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
  AdrenalineFloat += _incomingAdrenaline;
  if (AdrenalineFloat <= 0.0f) AdrenalineFloat = 0.0f;
  fill(AdrenalineBar, AdrenalineFloat / AdrenalineFloatLimit);
  _checkAdrenalineStates();
  tint(AdrenalineBarHandle, BlinkRedColor);
  if (UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance)) ui->_Update_AdrenalineValue();
  co_await engine::wait_seconds(kBlinkSeconds);
  _checkAdrBarColor();
  tint(AdrenalineBarHandle, _Adr_current_color);
}

void Player_Manager::ArenalineBoxCollectedCoroutine(float _incomingAdrenaline) {
  start_routine(ArenalineBoxCollectedIEnumerator(_incomingAdrenaline));
}

engine::Routine Player_Manager::ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline) {
  _BarrierGetsHealedIn_FR_ST(_incomingAdrenaline);
  AdrenalineFloat += _incomingAdrenaline;
  if (AdrenalineFloat >= AdrenalineFloatLimit) AdrenalineFloat = AdrenalineFloatLimit;
  fill(AdrenalineBar, AdrenalineFloat / AdrenalineFloatLimit);
  tint(AdrenalineBarHandle, BlinkColor);
  if (UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance)) ui->_Update_AdrenalineValue();
  _checkAdrenalineStates();
  co_await engine::wait_seconds(kBlinkSeconds);
  _checkAdrBarColor();
  tint(AdrenalineBarHandle, _Adr_current_color);
}

void Player_Manager::_checkAdrBarColor() {
  if (AdrenalineFloat >= kFullBandFrom) _Adr_current_color = _Adr_Full_color;
  if (AdrenalineFloat > kLowBandUpTo && AdrenalineFloat < kFullBandFrom) _Adr_current_color = _Adr_Mid_color;
  if (AdrenalineFloat <= kLowBandUpTo) _Adr_current_color = _Adr_Low_color;
}

void Player_Manager::_checkAdrenalineStates() {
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
  if (AdrenalineFloat <= 0.0f && ST_Manager::Player01IsOnStage) PlayerDies();
}

void Player_Manager::PlayerDies() {
  AUD_Manager::PlayStageSound("PlayerDies_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (auto* button = part_of<engine::Button>(UI_Manager::PauseButton)) button->set_enabled(false);
  ST_Manager::Player01IsOnStage = false;
  ST_Manager* stage = manager_on<ST_Manager>(_ST_ManagersInstance);
  if (engine::SceneObject* soldier = resolved(ST_Manager::Player01)) {
    if (stage) stage->xPos_PlayerRespawn = soldier->position().x;
    world().remove(*soldier);
  }
  if (!is_fortress_stage()) {
    if (stage) stage->start_routine(stage->PlayerDownIE());
    return;
  }
  const engine::SceneObject* fortress = world().find("00_FORTRESS_STAGE_MANAGER");
  if (auto* waves = fortress ? fortress->get<FortressStage_Manager>() : nullptr) waves->Fortress_PlayerDown();
}

void Player_Manager::_BarrierGetsHealedIn_FR_ST(float _incomingAdrenaline) {
  if (!is_fortress_stage()) return;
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
  if (auto* text = part_of<engine::Text>(UI_Manager::stage_GoldText)) text->text = gold_text(GoldInt_Current);
  if (GoldInt_Current >= GoldInt_Max) GoldInt_Current = GoldInt_Max;
  _checkGoldStatus();
  styles_gold_text(kYellow, 50);
  fill(UI_Manager::GoldScrollBar, GoldInt_Current / GoldInt_Max);
  tint(UI_Manager::GoldBarHandle, kWhite);
  co_await engine::wait_seconds(kBlinkSeconds);
  styles_gold_text(kWhite, 40);
  tint(UI_Manager::GoldBarHandle, MachineGunIsRunning ? kWhite : kYellow);
}

void Player_Manager::_checkGoldStatus() {
  if (GoldInt_Current != kMachineGunGold) return;
  // Gold landing after the soldier's death has no gun to swap; the next soldier gets it.
  if (!ST_Manager::Player01IsOnStage) {
    engine::log("Player_Manager: gold at 1000 with no soldier on the stage; the machine gun waits for the next one");
    return;
  }
  _activesMachineGun();
}

void Player_Manager::_activesMachineGun() {
  WP_Manager::Set_Machinegun_AsCurrentGun();
  MachineGunIsRunning = true;
  if (UI_Manager* ui = manager_on<UI_Manager>(_ST_ManagersInstance))
    ui->start_routine(ui->WeaponAnnouncement_showsIE());
  AUD_Manager::PlayStageSound("OrchestraHit_Sound", AUD_Manager::WeaponEffectsSpeaker, 1.6f, 1.62f, 0.0f, 0.0f);
}

void Player_Manager::Resets_Gold_Machinegun() {
  GoldInt_Current = 0.0f;
  UI_Manager::Resets_Gold_MachinegunUI();
}

// --- Statics ---------------------------------------------------------------------------

void Player_Manager::register_statics() {
  engine::StaticState::add(
      "Player_Manager",
      [](engine::FieldVisitor& f) {
        f.field("Power", Power);
        f.field("_powerOrigValue", _powerOrigValue);
        f.field("CurrentHits", CurrentHits);
        f.field("HitCounterIsCounting", HitCounterIsCounting);
        f.field("DoubleShootingIsActive", DoubleShootingIsActive);
        f.field("DoubleShootDuration", DoubleShootDuration);
        object_field(f, "GrenadeScrollBar", GrenadeScrollBar);
        object_field(f, "GrenadeBarHandle", GrenadeBarHandle);
        object_field(f, "GrenadeImage", GrenadeImage);
        object_field(f, "GrenadeButton", GrenadeButton);
        f.field("_grenadeLoader_Counter", _grenadeLoader_Counter);
        f.field("GrenadeIsEnabled", GrenadeIsEnabled);
        f.field("AdrenalineFloat", AdrenalineFloat);
        f.field("AdrenalineFloatLimit", AdrenalineFloatLimit);
        object_field(f, "AdrenalineBar", AdrenalineBar);
        object_field(f, "AdrenalineBarHandle", AdrenalineBarHandle);
        f.field("_Adr_Full_color", _Adr_Full_color);
        f.field("_Adr_Mid_color", _Adr_Mid_color);
        f.field("_Adr_Low_color", _Adr_Low_color);
        f.field("BlinkColor", BlinkColor);
        f.field("BlinkRedColor", BlinkRedColor);
        object_field(f, "PlayerEndBarrierUI", PlayerEndBarrierUI);
        f.field("GoldInt_Current", GoldInt_Current);
        f.field("GoldInt_Max", GoldInt_Max);
        f.field("MachineGunIsRunning", MachineGunIsRunning);
      },
      [] {
        Power = _powerOrigValue = kStartingPower;
        CurrentHits = 0;
        HitCounterIsCounting = false;
        DoubleShootingIsActive = false;
        DoubleShootDuration = kDoubleShootSeconds;
        GrenadeScrollBar = GrenadeBarHandle = GrenadeImage = GrenadeButton = {};
        _grenadeLoader_Counter = 0.0f;
        GrenadeIsEnabled = false;
        AdrenalineFloat = kStartingAdrenaline;
        AdrenalineFloatLimit = kAdrenalineLimit;
        AdrenalineBar = AdrenalineBarHandle = PlayerEndBarrierUI = {};
        _Adr_Full_color = kAdrenalineFull;
        _Adr_Mid_color = kAdrenalineMid;
        _Adr_Low_color = BlinkRedColor = kRed;
        BlinkColor = kWhite;
        GoldInt_Current = 0.0f;
        GoldInt_Max = kStartingGoldMax;
        MachineGunIsRunning = false;
      });
}

}  // namespace game
