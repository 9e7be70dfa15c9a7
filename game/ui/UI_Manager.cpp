#include "game/ui/UI_Manager.h"

#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/static_fields.h"

namespace game {

engine::ObjectId UI_Manager::StageCanvas;
engine::ObjectId UI_Manager::StageCanvasEffectsHolder;
engine::ObjectId UI_Manager::StageCanvasHealthBarsHolder;

void UI_Manager::on_create() { _loading_UI_Canvas(); }

void UI_Manager::_loading_UI_Canvas() {
  const engine::SceneObject* canvas = world().find_with_tag("StageCanvas");
  StageCanvas = canvas ? canvas->id() : engine::ObjectId{};
  const engine::SceneObject* effects = world().find("StageCanvasEffectsHolder");
  StageCanvasEffectsHolder = effects ? effects->id() : engine::ObjectId{};
  const engine::SceneObject* bars = world().find("StageCanvasHealthBarsHolder");
  StageCanvasHealthBarsHolder = bars ? bars->id() : engine::ObjectId{};
}

void UI_Manager::_loading_PowerUI() {}

void UI_Manager::GoEffect(int times) { (void)times; }

void UI_Manager::PlayerDown_Arcade_MenuOpens() {}

void UI_Manager::PopUpMinusArcadeCoin() {}

void UI_Manager::EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                            engine::ObjectId Canvas, engine::ObjectId Parent) {
  (void)Element0, (void)Element1, (void)Element2, (void)Canvas, (void)Parent;
}

engine::Routine UI_Manager::Achivement_AnnouncerIE(std::string _incomingText) {
  (void)_incomingText;
  co_return;
}

void UI_Manager::BoomPopUp(engine::ObjectId PositionOnStage) { (void)PositionOnStage; }

void UI_Manager::ArghPopUp(engine::ObjectId PositionOnStage) { (void)PositionOnStage; }

void UI_Manager::GoldUI_Value_Updates() {}

void UI_Manager::register_statics() {
  engine::StaticState::add(
      "UI_Manager",
      [](engine::FieldVisitor& f) {
        object_field(f, "StageCanvas", StageCanvas);
        object_field(f, "StageCanvasEffectsHolder", StageCanvasEffectsHolder);
        object_field(f, "StageCanvasHealthBarsHolder", StageCanvasHealthBarsHolder);
      },
      [] { StageCanvas = StageCanvasEffectsHolder = StageCanvasHealthBarsHolder = {}; });
}

}  // namespace game
