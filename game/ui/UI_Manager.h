#pragma once
// The stage's user interface on "00_STAGE_MANAGERS". For now only what the stage flow calls:
// the stage canvas (found by its tag "StageCanvas" at creation), under which tutorial panels
// go, and the HUD, menu and effect operations, which have no effect yet.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace game {

class UI_Manager : public engine::ComponentOf<UI_Manager, engine::Behaviour> {
 public:
  static engine::ObjectId StageCanvas;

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

  static void register_statics();
};

}  // namespace game
