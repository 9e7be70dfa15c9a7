#include "game/ui/UIFadeOut_Behaviour.h"

#include "engine/fields.h"
#include "engine/scene_object.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"

namespace game {

void UIFadeOut_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("HoldSeconds", HoldSeconds);
  fields.field("FadePerSecond", FadePerSecond);
  // A fade that loses nothing would keep its overlay on the screen for good.
  if (!(FadePerSecond > 0.0f)) fields.reject("FadePerSecond", "must be above 0");
}

void UIFadeOut_Behaviour::on_start() {
  if (auto* group = object().get<engine::UiGroup>()) {
    start_routine(_holdsAndFadesOutIE(*group));
  } else {
    world().remove(object(), HoldSeconds);  // nothing to fade: it only goes
  }
}

engine::Routine UIFadeOut_Behaviour::_holdsAndFadesOutIE(engine::UiGroup& group) {
  if (HoldSeconds > 0.0f) co_await engine::wait_seconds(HoldSeconds);
  while (group.opacity() > 0.0f) {
    co_await engine::next_frame();
    group.set_opacity(group.opacity() - FadePerSecond * delta_time());
  }
  world().remove(object());
}

}  // namespace game
