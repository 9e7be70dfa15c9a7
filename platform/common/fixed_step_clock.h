#pragma once
// Turns the real time between presented frames into whole simulation steps of a fixed length.
// Leftover time carries to the next frame, so on average the game runs at real speed; after a
// stall (a window drag, a resume, a breakpoint) only a capped amount of time is caught up, so
// the game pauses rather than jumping ahead.
namespace platform {

class FixedStepClock {
 public:
  // step: seconds per simulation step; max_steps: most steps run for one presented frame.
  FixedStepClock(double step, int max_steps) : step_(step), max_steps_(max_steps) {}

  // Adds real_seconds since the last call and returns how many steps are due now (maybe 0).
  int advance(double real_seconds);
  // Seconds until the next step falls due.
  double until_next_step() const { return step_ - carried_; }

 private:
  double step_;
  int max_steps_;
  double carried_ = 0.0;
};

}  // namespace platform
