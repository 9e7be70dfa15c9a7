#pragma once
// The player's state for the running stage, on "00_STAGE_MANAGERS", kept in statics that guns,
// rewards, enemies and the HUD read and change by class:
// - power, the damage of every bullet, raised by power pickups;
// - the hit combo: hits less than a second apart count up, and each counted hit adds
//   0.02 x its place in the combo to the grenade loader;
// - double shooting, 20 s of doubled shots from a pickup;
// - the grenade loader: full at 10, it readies the grenade button; a throw empties it;
// - adrenaline, the soldier's health (200 of at most 250): hits lower it, gains raise it, at
//   50 and below the low-health overlay shows, at 0 the soldier dies;
// - gold, a bar of 1500: landing on exactly 1000 switches the machine gun on, which then
//   burns the gold.
#include <vector>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Player_Manager: type, name, default (see game/common/static_fields.h).
#define PLAYER_MANAGER_STATICS(X)                                                      \
  /* Power, hit combo, double shooting. */                                             \
  X(int, Power, kStartingPower)                                                        \
  X(int, _powerOrigValue, kStartingPower)                                              \
  X(int, CurrentHits, 0)                                                               \
  X(bool, HitCounterIsCounting, false)                                                 \
  X(bool, DoubleShootingIsActive, false)                                               \
  X(float, DoubleShootDuration, kDoubleShootSeconds) /* seconds left */                \
  /* Grenade loader: HUD objects found at creation, and the loader. */                 \
  X(engine::ObjectId, GrenadeScrollBar, {}) /* "GrenadeScrollbar" */                   \
  X(engine::ObjectId, GrenadeBarHandle, {}) /* "GrenadeHandle" */                      \
  X(engine::ObjectId, GrenadeImage, {})     /* the picture on "GrenadeButton" */       \
  X(engine::ObjectId, GrenadeButton, {})    /* "GrenadeButton" */                      \
  X(float, _grenadeLoader_Counter, 0.0f)                                               \
  X(bool, GrenadeIsEnabled, false)                                                     \
  /* Adrenaline. */                                                                    \
  X(float, AdrenalineFloat, kStartingAdrenaline)                                       \
  X(float, AdrenalineFloatLimit, kAdrenalineLimit)                                     \
  X(engine::ObjectId, AdrenalineBar, {})       /* carries the adrenaline scrollbar */  \
  X(engine::ObjectId, AdrenalineBarHandle, {}) /* its picture shows the band colour */ \
  X(engine::Color, _Adr_Full_color, kAdrenalineFull)                                   \
  X(engine::Color, _Adr_Mid_color, kAdrenalineMid)                                     \
  X(engine::Color, _Adr_Low_color, kRed)                                               \
  X(engine::Color, BlinkColor, kWhite)  /* handle flash on a gain */                   \
  X(engine::Color, BlinkRedColor, kRed) /* handle flash on a hit */                    \
  X(engine::ObjectId, PlayerEndBarrierUI, {})                                          \
  /* Gold and the machine gun. */                                                      \
  X(float, GoldInt_Current, 0.0f)                                                      \
  X(float, GoldInt_Max, kStartingGoldMax)                                              \
  X(bool, MachineGunIsRunning, false)

class Player_Manager : public engine::ComponentOf<Player_Manager, engine::Behaviour> {
 public:
  // Starting values and the adrenaline bar's colours.
  static constexpr int kStartingPower = 20;
  static constexpr float kDoubleShootSeconds = 20.0f;
  static constexpr float kStartingAdrenaline = 200.0f;
  static constexpr float kAdrenalineLimit = 250.0f;
  static constexpr float kStartingGoldMax = 1500.0f;
  static constexpr engine::Color kAdrenalineFull{0.627f, 0.627f, 1.0f, 1.0f};
  static constexpr engine::Color kAdrenalineMid{1.0f, 0.5f, 0.0f, 1.0f};
  static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  HEDGEROW_STATICS(PLAYER_MANAGER_STATICS)

  engine::ObjectId _ST_ManagersInstance;
  float _grenadeLoaderLimit = 10.0f;
  engine::Color _Adr_current_color;
  engine::Color _origColor{1.0f, 1.0f, 1.0f, 0.7f};
  engine::Color _blinkColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::vector<engine::ObjectId> BarriersIn_FR_ST;

  void on_create() override;
  void on_start() override;

  void _loading_StageManagersInstance();
  void _loading_AdrenalineParameters();
  void _loading_PlayerEndBarrierUI();
  void _loading_GrenadeParameters();
  void _start_AdrenalineParameters();
  static void _start_GoldParameters();
  static void _start_GrenadeParameters();
  static void _starts_DoubleShooting_Parameters();

  // Power.
  static void _starts_PowerParameters();
  void PowerCollectedCoroutine(int _incomingPower);

  // Hit combo.
  void NewHit();
  void HitCounts();
  static void HitsCounter_gets_enabled();

  // Double shooting.
  static void DoubleShootGetsActive();
  static void DoubleShootGetsUnactive();

  // Grenade loader.
  void Grenade_new_value(float _incomingValue);
  static void GrenadeIsBeenThrown();

  // Adrenaline: signed changes, negative for damage.
  engine::Routine PlayerHitIEnumerator(float _incomingAdrenaline);
  void ArenalineBoxCollectedCoroutine(float _incomingAdrenaline);
  engine::Routine ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline);
  engine::Routine _playerEndBarrier_blinksIE();

  // Gold.
  engine::Routine GoldCollectedIEnumerator(int _incomingGold);
  static void Resets_Gold_Machinegun();

  // Switches on the machine gun when the gold stands at exactly 1000 and a soldier is on the
  // stage; the stage manager calls it again when it places a soldier, for gold that landed
  // on 1000 while no soldier was there.
  void _checkGoldStatus();

 private:
  engine::Connection _grenadeButtonClick;  // the throw, bound to GrenadeButton at creation

  void _updatesGrenadeBar();
  engine::Routine Grenade_loading_Bar_Blinks();
  void _enablesGrenade();
  void _checkAdrenalineStates();
  void _checkAdrBarColor();
  void PlayerDies();
  void _BarrierGetsHealedIn_FR_ST(float _incomingAdrenaline);
  void _activesMachineGun();
};

}  // namespace game
