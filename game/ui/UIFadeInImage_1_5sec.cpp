/*
 * Fades an image in by adding the elapsed seconds to a counter until it reaches 1 and writing that
 * to all four colour channels.
 */
#include "game/ui/UIFadeInImage_1_5sec.h"

#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace game {

void UIFadeInImage_1_5sec::on_create() {
  _thisObjectImage = object().get<engine::Image>();
  // Tinted at creation, so the image does not show its own colour before the routine's first step.
  _tints();
}

void UIFadeInImage_1_5sec::on_start() { start_routine(_fadesInIE()); }

engine::Routine UIFadeInImage_1_5sec::_fadesInIE() {
  while (_increasingFloat < 1.0f) {
    co_await engine::next_frame();
    _increasingFloat += delta_time();
    _tints();
  }
}

void UIFadeInImage_1_5sec::_tints() {
  const float f = _increasingFloat;
  if (_thisObjectImage) _thisObjectImage->color = {f, f, f, f};
}

}  // namespace game
