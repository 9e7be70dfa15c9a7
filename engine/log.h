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

}  // namespace engine
