#pragma once
// The engine log: plain text lines, one per event, each tagged with the game time.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(double game_time, std::string_view message)>;
  using Clock = std::function<double()>;

  static void write(std::string_view message);
  // Replaces the sink; an empty sink restores the default (standard error).
  static void set_sink(Sink sink);
  static void set_clock(Clock clock);
  // "12.345\tmessage": the line format of every text sink.
  static std::string format_line(double game_time, std::string_view message);
};

inline void log(std::string_view message) { Log::write(message); }

// True only the first time this key is asked about in the process.
bool first_time(std::string_view key);
// Writes the message only the first time this key is given in the process: a fault met every
// frame (a missing operation, an unknown material property) is told once, not every frame.
void log_once(std::string_view key, std::string_view message);

}  // namespace engine
