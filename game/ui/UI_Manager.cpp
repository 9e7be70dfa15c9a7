#include "game/ui/UI_Manager.h"

#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/static_fields.h"

namespace game {

engine::ObjectId UI_Manager::StageCanvas;

void UI_Manager::on_create() { _loading_UI_Canvas(); }

void UI_Manager::_loading_UI_Canvas() {
  const engine::SceneObject* canvas = world().find_with_tag("StageCanvas");
  StageCanvas = canvas ? canvas->id() : engine::ObjectId{};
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

void UI_Manager::register_statics() {
  engine::StaticState::add(
      "UI_Manager", [](engine::FieldVisitor& f) { object_field(f, "StageCanvas", StageCanvas); },
      [] { StageCanvas = {}; });
}

}  // namespace game
