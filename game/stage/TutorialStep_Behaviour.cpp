/*
 * Closes a tutorial panel on a button press. The click, or the operation of the same name, plays a
 * sound and starts a routine that lowers the panel's opacity frame by frame, then resumes the
 * stage and removes the panel.
 */
#include "game/stage/TutorialStep_Behaviour.h"

#include <string>

#include "engine/log.h"
#include "engine/operations.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/resources/AUD_Manager.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr float kFadePerSecond = 4.0f;

}  // namespace

const engine::Operations& TutorialStep_Behaviour::operations() const {
  // Built on the first call and shared by all panels.
  static const auto table = engine::Operations::of<TutorialStep_Behaviour>({
      {"TutorialStep_fades_out", &TutorialStep_Behaviour::TutorialStep_fades_out},
  });
  return table;
}

void TutorialStep_Behaviour::on_create() {
  _cg = object().id();
  const engine::SceneObject* ok = object().child("Ok_Button");
  Ok_Button = ok ? ok->id() : engine::ObjectId{};
  if (auto* button = part_of<engine::Button>(Ok_Button)) {
    _okClick = button->add_click([this] { TutorialStep_fades_out(); });
  } else {
    engine::warn("TutorialStep_Behaviour: panel \"" + object().name() + "\" has no child \"Ok_Button\" with a button");
  }
}

void TutorialStep_Behaviour::TutorialStep_fades_out() {
  // The flag is not cleared again here, so a panel fades out once.
  if (IsFading) return;
  start_routine(_fadesOutIE());
  AUD_Manager::PlayStageSound("DrummsWar_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  IsFading = true;
}

engine::Routine TutorialStep_Behaviour::_fadesOutIE() {
  co_await engine::next_frame();
  engine::UiGroup* group = part_of<engine::UiGroup>(_cg);
  // Without a UI group the loop is skipped or ends, and the stage is still resumed below.
  while (group && group->opacity() > 0.0f) {
    // At 60 frames a second each step is about 0.067, so a full panel takes about 15 frames.
    group->set_opacity(group->opacity() - kFadePerSecond * delta_time());
    co_await engine::next_frame();
    group = part_of<engine::UiGroup>(_cg);  // found again each frame: a handle, not a pointer
  }
  ST_Manager::Tutorial_Stops();
  world().remove(object());
}

}  // namespace game
