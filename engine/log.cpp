/*
 * Every line goes through one process-wide sink, stamped by one process-wide clock; both start
 * empty. Without a sink, write drops its line and warn formats it for standard error.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>

#include "engine/text/escaped_text.h"

namespace engine {
namespace {

// Built on first use, so a log call during another file's static initialisation still finds it.
Log::Sink& sink() {
  static Log::Sink instance;
  return instance;
}

Log::Clock& clock() {
  static Log::Clock instance;
  return instance;
}

double now() { return clock() ? clock()() : 0.0; }

// std::less<> lets find compare a string_view without building a string.
std::set<std::string, std::less<>>& told_keys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

}  // namespace

std::string Log::format_line(double game_time, std::string_view message) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f\t", game_time);
  return stamp + escaped_text(message);
}

void Log::write(std::string_view message) {
  if (sink()) sink()(now(), message);
}

void Log::warn(std::string_view message) {
  if (sink()) {
    sink()(now(), message);
    return;
  }
  std::fprintf(stderr, "%s\n", format_line(now(), message).c_str());
}

bool first_time(std::string_view key) {
  auto& keys = told_keys();
  if (keys.find(key) != keys.end()) return false;  // looked up first: no copy of the key per call
  keys.emplace(key);
  return true;
}

// The key is used up even when no sink is set, so one set later misses that message.
void log_once(std::string_view key, std::string_view message) {
  if (first_time(key)) Log::write(message);
}

void Log::set_sink(Sink new_sink) { sink() = std::move(new_sink); }
void Log::set_clock(Clock new_clock) { clock() = std::move(new_clock); }

}  // namespace engine
