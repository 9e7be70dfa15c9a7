/*
 * Hides the banner at start, then one routine steps its opacity up and down frame by frame. At 1.3
 * a second each fade lasts about 0.77 s, so with the hold the banner lives roughly 3 s.
 */
#include "game/ui/WaveWarning_Behaviour.h"

#include "engine/scene_object.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr float kFadePerSecond = 1.3f;
constexpr float kHoldSeconds = 1.5f;

}  // namespace

void WaveWarning_Behaviour::on_start() {
  _canvasGroup = object().get<engine::UiGroup>();
  // Without a UI group the routine never starts, and the object stays in the world.
  if (!_canvasGroup) return;
  _canvasGroup->set_opacity(0.0f);
  start_routine(_fadesInAndOutIE());
}

engine::Routine WaveWarning_Behaviour::_fadesInAndOutIE() {
  while (_canvasGroup->opacity() < 1.0f) {
    _canvasGroup->set_opacity(_canvasGroup->opacity() + kFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(kHoldSeconds);
  while (_canvasGroup->opacity() > 0.0f) {
    _canvasGroup->set_opacity(_canvasGroup->opacity() - kFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
  world().remove(object());
}

}  // namespace game
