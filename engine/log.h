#pragma once
// The engine log: plain text lines, one per event, each tagged with the game time. A warning
// is a line about something wrong with the game's files or the machine (a broken asset, a
// settings file moved aside, no sound device); every other line tells what the game did.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(double game_time, std::string_view message)>;
  using Clock = std::function<double()>;

  static void write(std::string_view message);
  static void warn(std::string_view message);
  // Replaces the sink, which then takes every line. An empty sink restores the default:
  // warnings go to standard error, other lines nowhere.
  static void set_sink(Sink sink);
  static void set_clock(Clock clock);
  // "12.345\tmessage", with the message's control characters and malformed bytes escaped:
  // the line format of every text sink.
  static std::string format_line(double game_time, std::string_view message);
};

inline void log(std::string_view message) { Log::write(message); }
inline void warn(std::string_view message) { Log::warn(message); }

// True only the first time this key is asked about in the process.
bool first_time(std::string_view key);
// Writes the message only the first time this key is given in the process: a fault met every
// frame (a missing operation, an unknown material property) is told once, not every frame.
void log_once(std::string_view key, std::string_view message);

}  // namespace engine
