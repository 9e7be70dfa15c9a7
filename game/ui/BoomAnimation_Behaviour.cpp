/*
 * Plays a burst in one routine with two phases that share _counter: it climbs past 1 as the scale,
 * then falls back to 0 as the opacity. The rectangle, image and word may each be missing; the
 * timing stays the same.
 */
#include "game/ui/BoomAnimation_Behaviour.h"

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr float kGrowthPerSecond = 6.0f;
constexpr float kFadePerSecond = 5.0f;
constexpr float kWidthPerGrowth = 1.4f;
constexpr float kSmallestScale = 0.2f;

}  // namespace

void BoomAnimation_Behaviour::on_create() {
  this_rectTransform = object().get<engine::UiRect>();
  this_image = object().get<engine::Image>();
  _counter = 0.0f;
}

void BoomAnimation_Behaviour::on_start() { start_routine(_growsAndFadesIE()); }

engine::Routine BoomAnimation_Behaviour::_growsAndFadesIE() {
  while (_counter < 1.0f) {
    _counter += kGrowthPerSecond * delta_time();
    if (this_rectTransform) {
      // At a counter of 0.5 the burst is 0.9 wide and 0.7 high, so it widens faster than it rises.
      this_rectTransform->scale.x = kWidthPerGrowth * _counter + kSmallestScale;
      this_rectTransform->scale.y = _counter + kSmallestScale;
    }
    co_await engine::next_frame();
  }
  engine::SceneObject* word = object().child("Text");
  engine::Text* label = word ? word->get<engine::Text>() : nullptr;
  while (_counter > 0.0f) {
    _counter -= kFadePerSecond * delta_time();
    // The image is set to plain white with the new alpha, replacing any tint; the word keeps its
    // own colour.
    if (this_image) this_image->color = {1.0f, 1.0f, 1.0f, _counter};
    if (label) label->color.a = _counter;  // the word on the burst fades with it
    co_await engine::next_frame();
  }
  world().remove(object());
}

}  // namespace game
