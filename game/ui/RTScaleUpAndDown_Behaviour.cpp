#include "game/ui/RTScaleUpAndDown_Behaviour.h"

#include "engine/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace game {

namespace {

constexpr float kRisePerSecond = 1.0f / 250.0f;
constexpr float kLargestStep = 0.004f;
constexpr float kMultiplyer = 0.4f;
constexpr float kReferenceFramesPerSecond = 60.0f;

}  // namespace

void RTScaleUpAndDown_Behaviour::on_create() {
  rect_transform = object().get<engine::UiRect>();
  if (rect_transform) rect_transform->scale = {1.0f, 1.0f, rect_transform->scale.z};
  multiplyer = kMultiplyer;
}

void RTScaleUpAndDown_Behaviour::on_update() {
  const float rise = delta_time() * kRisePerSecond;
  // The growth is a step per frame at 60 frames a second, scaled by the frame's length, so the
  // pause (frame time 0) holds the element instead of growing or shrinking it every frame.
  const float frames = delta_time() * kReferenceFramesPerSecond;
  if (!ScalesDown) {
    increaser += rise;
    _grows(increaser * multiplyer * frames);
    if (increaser >= kLargestStep) ScalesDown = true;
  }
  // Also in the frame the growth turned: the shrinking step is taken after lowering it.
  if (ScalesDown) {
    increaser -= rise;
    _grows(-increaser * multiplyer * frames);
    if (increaser <= 0.0f) ScalesDown = false;
  }
}

void RTScaleUpAndDown_Behaviour::_grows(float amount) {
  if (!rect_transform) return;
  rect_transform->scale.x += amount;
  rect_transform->scale.y += amount;
}

}  // namespace game
