/*
 * Counts presented frames and, once half a second has passed, turns the wall and CPU time spent
 * since the last averaging into per-frame figures.
 */
#include "platform/desktop/frame_stats.h"

#include "platform/desktop/cpu_time.h"

namespace platform {

namespace {

constexpr double kAveragingSeconds = 0.5;

}  // namespace

FrameStats::FrameStats()
    : window_start_(Clock::now()), process_start_(process_cpu_seconds()), main_start_(thread_cpu_seconds()) {}

void FrameStats::frame_done() {
  ++frames_;
  const Clock::time_point now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - window_start_).count();
  // Until then figures_ keeps the previous averages, zeros at first.
  if (elapsed < kAveragingSeconds) return;
  const double process = process_cpu_seconds();
  const double main = thread_cpu_seconds();
  // For example, 30 frames in 0.5 s using 0.3 s of CPU give 60 fps and 10 ms per frame.
  figures_.frames_per_second = frames_ / elapsed;
  figures_.process_cpu_ms = (process - process_start_) * 1000.0 / frames_;
  figures_.main_cpu_ms = (main - main_start_) * 1000.0 / frames_;
  window_start_ = now;
  process_start_ = process;
  main_start_ = main;
  frames_ = 0;
}

}  // namespace platform
