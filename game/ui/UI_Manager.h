#pragma once
// The stage's user interface on "00_STAGE_MANAGERS". At creation it finds the stage canvas (by
// its tag "StageCanvas"), under which menus, tutorials and stage texts go, its holders of
// effects and of floating health bars, and every HUD element, by name; at its start step it puts
// the HUD into its start-of-stage state. It owns no game value: the player's state changes a
// value, then calls the operation that shows it.
//
// The HUD (UI_Manager_Hud.cpp): the adrenaline number, the hit counter with its random
// background, pop and fades, the power number and its blink, the double-shooting display, the
// gold bar and number, the weapon announcement in slow motion and the achievement announcer.
// Every fade and wait runs on game time, so the pause (time scale 0) freezes them.
//
// Stage texts, effects, camera shake and pop-ups (UI_Manager_Effects.cpp): the stage's opening
// title and its prepared closing title, overlays of other code placed by EffectToUI, the word
// flashes ("GO!", "ATTACK!", ...) and the pulsing boss warning, the fortress wave banner, the
// camera shake, and pop-ups over a place on the battlefield (adrenaline numbers, boom and argh
// bursts) or on the canvas (the minus-one-coin badge). The templates carry their own fades and
// removal (the small behaviours of game/ui/); the word flashes and the boss warning remove their
// own instances.
//
// In-stage menus (UI_Manager_Menus.cpp): the pause menu (the pause button, Escape, or the
// window losing focus; the stage-select shell's own pause menu while the shell runs the stage),
// the arcade and fortress player-down menus, the new-record menu, and the
// retry and quit routines they share. Escape is the pause button's key: once the soldier has
// fallen and the button no longer reacts, Escape does not pause either.
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of UI_Manager: type, name, default (see game/common/static_fields.h). The HUD
// objects are found by the names given.
#define UI_MANAGER_STATICS(X)                                                                      \
  X(engine::ObjectId, _ST_ManagersInstance, {})                                                    \
  X(engine::ObjectId, StageCanvas, {})                                                             \
  X(engine::ObjectId, StageCanvasEffectsHolder, {})                                                \
  X(engine::ObjectId, StageCanvasHealthBarsHolder, {})                                             \
  X(engine::ObjectId, Achivements_Announcer, {}) /* a UI group */                                  \
  X(engine::ObjectId, AdrenalineText, {})        /* a text label */                                \
  X(engine::ObjectId, HitsCounterCanvas, {})     /* a UI group; also carries the combo window */   \
  X(engine::ObjectId, HitsCounter_Text, {})                                                        \
  X(engine::ObjectId, HitsCounter_Background_img, {}) /* "HitsCounter_Background", an image */     \
  X(engine::ObjectId, PowerText, {})                                                               \
  X(engine::ObjectId, PowerCanvas, {})          /* the power panel, an image */                    \
  X(engine::ObjectId, PowerImage_go, {})        /* "PowerImage", the power icon */                 \
  X(engine::ObjectId, Power_Reviever_RT, {})    /* "PowerReciever", where power pop-ups land */    \
  X(engine::ObjectId, DoubleShoot_UI, {})       /* shown only while double shooting is on */       \
  X(engine::ObjectId, stage_GoldText, {})       /* "GoldText", a text label */                     \
  X(engine::ObjectId, GoldScrollBar, {})        /* "GoldScrollbar", a scrollbar */                 \
  X(engine::ObjectId, GoldBarHandle, {})        /* "GoldHandle", an image */                       \
  X(engine::ObjectId, GoldPopUpReciever_RT, {}) /* "GoldPopUpReciever", where gold pop-ups land */ \
  X(engine::ObjectId, WeaponAnnouncement, {})   /* a UI group */                                   \
  X(engine::ObjectId, PauseButton, {})          /* "PauseButton", a button */                      \
  X(bool, PauseMenuIsOpened, false)             /* stops a second pause menu opening */            \
  /* Weapon announcements showing now, and the time scale to go back to after the last. */         \
  X(int, _weaponAnnouncements_Running, 0)                                                          \
  X(float, _timeScale_BeforeAnnouncements, 1.0f)                                                   \
  /* The last boom and argh bursts made. */                                                        \
  X(engine::ObjectId, Boom_Animation_inst, {})                                                     \
  X(engine::ObjectId, Argh_Animation_inst, {})

class UI_Manager : public engine::ComponentOf<UI_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(UI_MANAGER_STATICS)

  // The HUD's instance fields.
  engine::ObjectId Achivements_Announcer_text;  // the announcer's child "Text"
  int _hitsCounter_RandomInd = 0;               // the last background drawn, 0 to 3
  float _hitsCounter_counter = 0.0f;            // the pop's progress, 0 to about 0.5

  void on_create() override;
  void on_start() override;
  void on_update() override;
  // A stage left while a weapon announcement runs must not keep the next one in slow motion.
  void on_remove() override;

  // --- Creation and start steps ----------------------------------------------------------
  static void _loading_StageManagersInstance();
  static void _loading_UI_Canvas();
  // Also called by the stage manager on the first stage of an arcade run.
  static void _loading_PowerUI();
  static void _loading_GoldMachinegunUI();
  static void _loading_DoubleShootUI();
  static void _loading_Hitscounter_Parameters();
  static void _loading_AdrenalineParamaters();
  void _loading_Achivements_Announcer_Parameters();
  static void _start_GoldMachinegunUI();
  void _start_AdrenalineParameters();
  static void _starts_DoubleShootUI_Parameters();

  // --- HUD ------------------------------------------------------------------------------
  // Shows the text with a fanfare: fades in, holds 1.5 s, fades out.
  void Achivement_Announcer(std::string _incomingText);
  engine::Routine Achivement_AnnouncerIE(std::string _incomingText);
  // The adrenaline rounded down.
  void _Update_AdrenalineValue();
  // "<hits> HITS!" on one of the four backgrounds, drawn anew, and a pop of the display.
  void NewHit_UI_Display();
  engine::Routine HitsCounterSparks();
  void HitCounter_display_fadesIn();
  engine::Routine HitCounter_display_fadesInIE();
  // Starts from full opacity; a new count stops it where it is.
  void HitCounter_display_fadesOut();
  engine::Routine HitCounter_display_fadesOutIE();
  static void PowerUI_Value_Updates();
  // An over-bright flash of the power icon; the panel stays fully opaque from then on.
  engine::Routine PowerUI_Display_BlinksIE();
  static void DoubleShoot_Display_ON();
  static void DoubleShoot_Display_OFF();
  // While the machine gun burns gold: the bar, and the gold as a whole number.
  static void Goldbar_decrease_whileShootingUI();
  // When the machine gun ends: the gold as a whole number, the handle yellow again.
  static void Resets_Gold_MachinegunUI();
  // When a gate falls: the bar, the handle yellow.
  static void GoldUI_Value_Updates();
  // The banner fades in, holds and fades out while the game runs at a fifth of its speed.
  // Announcements that overlap share the banner and the slow motion: the last one to end hides
  // the banner and puts back the time scale from before the first. While the game is paused
  // (time scale 0, the pause menu) they leave the time scale alone.
  void WeaponAnnouncement_Shows();
  engine::Routine WeaponAnnouncement_showsIE();

  // --- In-stage menus (UI_Manager_Menus.cpp) ---------------------------------------------
  void _loading_PauseButton();
  void PauseMenuOpens();
  void ResumeGame();
  engine::Routine RetryStage_from_ScratchIE();
  void QuitGame();
  engine::Routine QuitGameIE();
  void PlayerDown_Arcade_MenuOpens();
  engine::Routine PlayerDown_Arcade_MenuOpensIE();
  // One continue per menu: later presses (during the 1 s fade) are ignored.
  void Presses_Continue_Arcade();
  engine::Routine ArcadeContinueMenu_FadesOutIE();
  void Presses_Claim_Button();
  void PlayerDown_Fortress_MenuOpens();
  engine::Routine PlayerDown_Fortress_MenuOpensIE();
  void Presses_Continue_Fortress();
  void NewRecord(const std::string& incomingRecord);

  // --- Stage texts, effects, camera shake and pop-ups (UI_Manager_Effects.cpp) -----------
  // The stage's name on the opening title, over the black that opens the stage.
  void _stageText_initialization();
  // Prepares the closing title: the stage's name and " CLEAR" (the stage clear shows it).
  void _stageText_ending();
  static void TextFadeInOut_Effect(const std::string& TextToShow);
  static void BlackIntroToFadeOut_Effect();
  // Each given template (Element1 and Element2 may be none) is made under Canvas as the
  // template places it there, then moved under Parent keeping its place on the screen.
  static void EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                         engine::ObjectId Canvas, engine::ObjectId Parent);
  // The fortress wave banner with the text ("WAVE 3\nINCOMING").
  static void WaveWarning(const std::string& _textToDisplay);

  // Word flashes: the word shows for 0.4 s, then 0.3 s of nothing, times times, each with its
  // sound. The plain operations start the routine on this manager.
  void GoEffect(int times);
  engine::Routine GoEffectIE(int times);
  void AttackEffect(int times);
  engine::Routine Attackeffect(int times);
  void DontFallBackEffect(int times);
  engine::Routine DontFallBackEffectIE(int times);
  void DontLetThemThroughEffect(int times);
  engine::Routine DontLetThemThroughEffectIE(int times);
  // Six pulses of the boss warning, about 0.8 s each, each with the warning's sound.
  void BossIncomingEffect();
  engine::Routine BossIncomingEffectIE();

  // Moves the camera in depth by up to half the multiplier, either way, and back 0.08 s later.
  void _cameraShake(float _shakeMultipiyer);
  engine::Routine _cameraShakeIE(float _shakeMultipiyer);

  // "+score" over the object at PositionOnStage (an adrenaline box, a healed barrier).
  static void PopUpScoreOnUI(int IncomingScore, engine::ObjectId PositionOnStage);
  // The signed adrenaline change, negative for damage, over the soldier.
  static void PopUpHealthMinusOnUI(int IncomingDamage, engine::ObjectId PlayerPositionOnStage);
  static void PopUpMinusArcadeCoin();
  static void BoomPopUp(engine::ObjectId PositionOnStage);
  // One of the three argh bursts, drawn at random.
  static void ArghPopUp(engine::ObjectId PositionOnStage);

 private:
  engine::Connection _pauseClick;
  // The open menu's buttons; replaced when the next menu opens.
  std::vector<engine::Connection> _menuClicks;
  bool _arcadeContinueAccepted = false;

  void _bindsMenuButton(const char* name, std::function<void()> handler);
  void _startsRetry();
  void _startsQuit();
  void _handlesPauseKeys();

  engine::Routine _wordFlashIE(engine::ObjectId word, const char* tag, const char* sound, int times);
  void _weaponAnnouncement_begins();
  void _weaponAnnouncement_ends();
};

}  // namespace game
