/*
 * Shows a caption once, with a single routine that raises, holds and lowers the opacity of the
 * object's UI group. The routine keeps using the pointer taken at the start, so the group must
 * last until the object is removed.
 */
#include "game/ui/StageTextInitialization.h"

#include "engine/scene_object.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr float kFadeInPerSecond = 0.8f;
constexpr float kHoldSeconds = 2.5f;
constexpr float kFadeOutPerSecond = 1.1f;

}  // namespace

void StageTextInitialization::on_start() {
  _canvasGroup = object().get<engine::UiGroup>();
  // Without a group no routine starts, and the caption stays on the stage.
  if (!_canvasGroup) return;
  _canvasGroup->set_opacity(0.0f);
  IsFadingIn = true;
  start_routine(_fadesInAndOutIE());
}

engine::Routine StageTextInitialization::_fadesInAndOutIE() {
  // Clearing IsFadingIn from outside starts the hold early, at the opacity reached.
  while (IsFadingIn) {
    _canvasGroup->set_opacity(_canvasGroup->opacity() + kFadeInPerSecond * delta_time());
    if (_canvasGroup->opacity() >= 1.0f) IsFadingIn = false;
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(kHoldSeconds);
  for (;;) {
    _canvasGroup->set_opacity(_canvasGroup->opacity() - kFadeOutPerSecond * delta_time());
    if (_canvasGroup->opacity() <= 0.0f) break;
    co_await engine::next_frame();
  }
  world().remove(object());
}

}  // namespace game
