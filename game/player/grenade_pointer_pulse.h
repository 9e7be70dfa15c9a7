#pragma once
// The pulse of the grenade pointer's parts: half a second brightening, half a second back, for
// ever. It starts dim (lighted false), so its first frame takes one dimming step and the cycle
// begins from there.
#include "engine/color.h"

namespace engine {
class MeshRenderer;
}

namespace game {

inline constexpr float kPointerPulseHalfSeconds = 0.5f;

// One frame of the pulse; change(+1) brightens by one frame's worth, change(-1) dims.
template <class Change>
void pointer_pulse(bool& GetsLighted, float& GetsLightedCounter, float frame_time, Change change) {
  if (GetsLighted) {
    change(1.0f);
    GetsLightedCounter += frame_time;
    if (GetsLightedCounter < kPointerPulseHalfSeconds) return;
    GetsLighted = false;
  }
  GetsLightedCounter -= frame_time;
  change(-1.0f);
  if (GetsLightedCounter <= 0.0f) GetsLighted = true;
}

// Adds step to each of red, green, blue and alpha of the renderer's "_Color" (none: nothing).
void brighten_pointer(engine::MeshRenderer* renderer, float step);

}  // namespace game
