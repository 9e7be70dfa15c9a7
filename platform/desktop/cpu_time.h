#pragma once
// CPU time used so far, in seconds: by the whole process (every thread, the rasteriser's
// included) and by the calling thread alone.

namespace platform {

double process_cpu_seconds();
double thread_cpu_seconds();

}  // namespace platform
