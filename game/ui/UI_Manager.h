#pragma once
// The stage's user interface on "00_STAGE_MANAGERS". For now: the stage canvas (found by its
// tag "StageCanvas" at creation), under which tutorial panels go, and its holders of effects
// and of floating health bars (found by name); the HUD objects the player's state writes to,
// found by name at creation; and the double-shooting display, hidden at start and shown and
// hidden on request. The other HUD, menu and effect operations are placeholders that show
// nothing yet.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of UI_Manager: type, name, default (see game/common/static_fields.h).
#define UI_MANAGER_STATICS(X)                                                          \
  X(engine::ObjectId, StageCanvas, {})                                                 \
  X(engine::ObjectId, StageCanvasEffectsHolder, {})                                    \
  X(engine::ObjectId, StageCanvasHealthBarsHolder, {})                                 \
  X(engine::ObjectId, DoubleShoot_UI, {}) /* shown only while double shooting is on */ \
  X(engine::ObjectId, stage_GoldText, {}) /* "GoldText", a text label */               \
  X(engine::ObjectId, GoldScrollBar, {})  /* "GoldScrollbar", a scrollbar */           \
  X(engine::ObjectId, GoldBarHandle, {})  /* "GoldHandle", an image */                 \
  X(engine::ObjectId, PauseButton, {})    /* "PauseButton", a button */

class UI_Manager : public engine::ComponentOf<UI_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(UI_MANAGER_STATICS)

  void on_create() override;
  void on_start() override;
  void _loading_UI_Canvas();
  static void _loading_GoldMachinegunUI();
  static void _loading_DoubleShootUI();
  static void _starts_DoubleShootUI_Parameters();

  static void _loading_PowerUI();
  void GoEffect(int times);
  void PlayerDown_Arcade_MenuOpens();
  static void PopUpMinusArcadeCoin();
  // Shows up to three templates as one effect on canvas, under parent (nothing yet).
  static void EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                         engine::ObjectId Canvas, engine::ObjectId Parent);
  engine::Routine Achivement_AnnouncerIE(std::string _incomingText);

  static void PowerUI_Value_Updates();
  engine::Routine PowerUI_Display_BlinksIE();
  void HitCounter_display_fadesIn();
  void HitCounter_display_fadesOut();
  void NewHit_UI_Display();
  static void DoubleShoot_Display_ON();
  static void DoubleShoot_Display_OFF();
  void _Update_AdrenalineValue();
  engine::Routine WeaponAnnouncement_showsIE();
  static void Resets_Gold_MachinegunUI();
  static void Goldbar_decrease_whileShootingUI();
  // The signed adrenaline change pops up over the object at PositionOnStage.
  static void PopUpHealthMinusOnUI(int IncomingScore, engine::ObjectId PositionOnStage);
  void _cameraShake(float multiplier);
  static void BoomPopUp(engine::ObjectId PositionOnStage);
  static void ArghPopUp(engine::ObjectId PositionOnStage);
  static void GoldUI_Value_Updates();
};

}  // namespace game
