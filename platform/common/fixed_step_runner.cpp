#include "platform/common/fixed_step_runner.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/world.h"

namespace platform {

FixedStepRunner::FixedStepRunner(engine::World& world, engine::Input& input, double frames_per_second)
    : world_(world), input_(input), step_(1.0 / frames_per_second) {}

void FixedStepRunner::run_for(double seconds) { run_frames(static_cast<std::uint64_t>(std::llround(seconds / step_))); }

void FixedStepRunner::run_frames(std::uint64_t frames) {
  engine::WorldScope scope(world_);
  for (std::uint64_t i = 0; i < frames; ++i) {
    // Half a step of tolerance so an event at 6.5 s is not lost to rounding of k / fps.
    double frame_start = static_cast<double>(frames_run_) * step_;
    if (player_) player_->deliver_until(frame_start + step_ * 0.5, input_);
    if (before_step_) before_step_();
    world_.step(static_cast<float>(step_));
    ++frames_run_;
  }
}

}  // namespace platform
