#pragma once
// Frame-time figures for the overlay, averaged over about half a second so they can be read.
#include <chrono>

namespace platform {

struct FrameFigures {
  double frames_per_second = 0.0;
  double process_cpu_ms = 0.0;  // CPU per frame, all threads
  double main_cpu_ms = 0.0;     // CPU per frame, the thread that runs the game and draws
};

class FrameStats {
 public:
  FrameStats();
  // Call once per presented frame.
  void frame_done();
  const FrameFigures& figures() const { return figures_; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point window_start_;
  double process_start_;
  double main_start_;
  int frames_ = 0;
  FrameFigures figures_;
};

}  // namespace platform
