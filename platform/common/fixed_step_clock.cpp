#include "platform/common/fixed_step_clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

int FixedStepClock::advance(double real_seconds) {
  carried_ += std::max(0.0, real_seconds);
  // A tiny tolerance so 1/60 s measured as 0.0166666 still makes a step.
  const double due = std::floor((carried_ + step_ * 1e-6) / step_);
  if (due >= max_steps_) {
    carried_ = 0.0;  // drop the backlog of a stall instead of replaying it later
    return max_steps_;
  }
  carried_ = std::max(0.0, carried_ - due * step_);
  return static_cast<int>(due);
}

}  // namespace platform
