#pragma once
// Plays the touch pad with a game controller, through the same path a finger takes: while the
// stick or the d-pad is pushed (or the fire button held) a finger presses the pad where it
// rests, at once slides to where the finger last was, and from there slides sideways at a
// speed that follows the push. Let go, the finger lifts. The soldier follows the pad as it
// follows a real finger, and the gun fires while the pad is held.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

struct FingerStep {
  enum class Kind { Down, Move, Up };
  Kind kind;
  glm::vec2 pixels{0.0f};  // from the bottom-left; Down is where the pad rests
};

class GamepadFinger {
 public:
  // A full push crosses this share of the screen's width per second.
  static constexpr float kScreensPerSecond = 0.8f;

  // steer: -1 (left) to 1 (right), 0 in the dead zone; hold: the finger stays down even
  // unsteered; pad: the pad's resting centre in pixels, none when no pad is on screen.
  // Returns what the finger does this frame (a press is a Down then a Move).
  std::vector<FingerStep> update(float steer, bool hold, double seconds, std::optional<glm::vec2> pad,
                                 float screen_width);
  bool down() const { return down_; }

 private:
  bool down_ = false;
  std::optional<float> share_x_;  // where the finger last was, as a share of the screen's width
  float y_ = 0.0f;
};

}  // namespace platform
