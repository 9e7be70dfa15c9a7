/*
 * Turns controller steering into touch steps, remembering the finger between calls so that each
 * press opens with Down and ends with one Up.
 */
#include "platform/desktop/gamepad_finger.h"

#include <algorithm>

namespace platform {

std::vector<FingerStep> GamepadFinger::update(float steer, bool hold, double seconds, std::optional<glm::vec2> pad,
                                              float screen_width) {
  std::vector<FingerStep> steps;
  const bool wanted = (steer != 0.0f || hold) && pad && screen_width > 0.0f;
  if (!wanted) {
    if (down_) steps.push_back({FingerStep::Kind::Up});
    down_ = false;
    return steps;
  }
  if (!down_) {
    down_ = true;
    y_ = pad->y;
    // Only the first press starts from the pad's centre: share_x_ outlives Up and, being a share,
    // still fits after a resize.
    if (!share_x_) share_x_ = pad->x / screen_width;
    steps.push_back({FingerStep::Kind::Down, *pad});
  }
  // A full push held for 0.5 s adds 0.8 * 0.5 = 0.4 of the width.
  share_x_ = std::clamp(*share_x_ + steer * kScreensPerSecond * static_cast<float>(seconds), 0.0f, 1.0f);
  steps.push_back({FingerStep::Kind::Move, {*share_x_ * screen_width, y_}});
  return steps;
}

}  // namespace platform
