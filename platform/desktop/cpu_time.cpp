/*
 * Reads the system's CPU clocks and joins seconds and nanoseconds into one double: 2 s and
 * 500,000,000 ns give 2.5.
 */
#include "platform/desktop/cpu_time.h"

#include <ctime>

namespace platform {

namespace {

double read_clock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double process_cpu_seconds() { return read_clock(CLOCK_PROCESS_CPUTIME_ID); }
double thread_cpu_seconds() { return read_clock(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace platform
