#pragma once
// The stage's user interface on "00_STAGE_MANAGERS". For now only what the stage flow and the
// enemies call: the stage canvas (found by its tag "StageCanvas" at creation), under which
// tutorial panels go, its holders for effects and floating health bars (found by name), and
// the HUD, menu and effect operations, which have no effect yet.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace game {

class UI_Manager : public engine::ComponentOf<UI_Manager, engine::Behaviour> {
 public:
  static engine::ObjectId StageCanvas;
  static engine::ObjectId StageCanvasEffectsHolder;     // "StageCanvasEffectsHolder"
  static engine::ObjectId StageCanvasHealthBarsHolder;  // "StageCanvasHealthBarsHolder"

  void on_create() override;
  void _loading_UI_Canvas();

  static void _loading_PowerUI();
  void GoEffect(int times);
  void PlayerDown_Arcade_MenuOpens();
  static void PopUpMinusArcadeCoin();
  // Shows up to three templates as one effect on canvas, under parent.
  static void EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                         engine::ObjectId Canvas, engine::ObjectId Parent);
  engine::Routine Achivement_AnnouncerIE(std::string _incomingText);
  static void BoomPopUp(engine::ObjectId PositionOnStage);
  static void ArghPopUp(engine::ObjectId PositionOnStage);
  static void GoldUI_Value_Updates();

  static void register_statics();
};

}  // namespace game
