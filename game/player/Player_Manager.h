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

namespace game {

class Player_Manager : public engine::ComponentOf<Player_Manager, engine::Behaviour> {
 public:
  // Power, hit combo, double shooting.
  static int Power;
  static int _powerOrigValue;
  static int CurrentHits;
  static bool HitCounterIsCounting;
  static bool DoubleShootingIsActive;
  static float DoubleShootDuration;  // seconds left

  // Grenade loader: HUD objects found at creation, and the loader.
  static engine::ObjectId GrenadeScrollBar;  // "GrenadeScrollbar"
  static engine::ObjectId GrenadeBarHandle;  // "GrenadeHandle"
  static engine::ObjectId GrenadeImage;      // the picture on "GrenadeButton"
  static engine::ObjectId GrenadeButton;     // "GrenadeButton"
  static float _grenadeLoader_Counter;
  static bool GrenadeIsEnabled;

  // Adrenaline.
  static float AdrenalineFloat;
  static float AdrenalineFloatLimit;
  static engine::ObjectId AdrenalineBar;        // carries the adrenaline scrollbar
  static engine::ObjectId AdrenalineBarHandle;  // its picture shows the band colour
  static engine::Color _Adr_Full_color;
  static engine::Color _Adr_Mid_color;
  static engine::Color _Adr_Low_color;
  static engine::Color BlinkColor;     // handle flash on a gain
  static engine::Color BlinkRedColor;  // handle flash on a hit
  static engine::ObjectId PlayerEndBarrierUI;

  // Gold and the machine gun.
  static float GoldInt_Current;
  static float GoldInt_Max;
  static bool MachineGunIsRunning;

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

  static void register_statics();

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
