#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& sink() {
  static Log::Sink instance;
  return instance;
}

Log::Clock& clock() {
  static Log::Clock instance;
  return instance;
}

}  // namespace

std::string Log::format_line(double game_time, std::string_view message) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f\t", game_time);
  std::string line = stamp;
  line.append(message);
  return line;
}

void Log::write(std::string_view message) {
  const double now = clock() ? clock()() : 0.0;
  if (sink()) {
    sink()(now, message);
    return;
  }
  const std::string line = format_line(now, message);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::set_sink(Sink new_sink) { sink() = std::move(new_sink); }
void Log::set_clock(Clock new_clock) { clock() = std::move(new_clock); }

}  // namespace engine
