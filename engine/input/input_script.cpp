#include "engine/input/input_script.h"

#include <cmath>
#include <cstdlib>

#include "engine/input/input.h"

namespace engine {

namespace {

std::string_view trim(std::string_view text) {
  const char* blanks = " \t\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string_view next_word(std::string_view& rest) {
  rest = trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// A finite decimal number that fills the whole word.
std::optional<double> parse_number(std::string_view word) {
  if (word.empty() || word.size() > 64) return std::nullopt;
  std::string copy(word);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool fail(InputScriptError& error, int line, std::string message) {
  error.line = line;
  error.message = std::move(message);
  return false;
}

bool parse_position(std::string_view& rest, ScriptedEvent& event, InputScriptError& error) {
  for (int axis = 0; axis < 2; ++axis) {
    std::string_view word = next_word(rest);
    std::optional<double> value = parse_number(word);
    if (!value)
      return fail(error, event.line, std::string("expected a screen fraction for ") + (axis == 0 ? "x" : "y"));
    if (*value < 0.0 || *value > 1.0) {
      return fail(error, event.line, "screen fractions run from 0 to 1, got " + std::string(word));
    }
    event.position[axis] = static_cast<float>(*value);
  }
  return true;
}

bool parse_line(std::string_view text, ScriptedEvent& event, InputScriptError& error) {
  std::string_view rest = text;
  std::optional<double> time = parse_number(next_word(rest));
  if (!time || *time < 0.0) return fail(error, event.line, "expected a time in seconds (0 or more)");
  event.time = *time;
  std::string_view verb = next_word(rest);
  if (verb == "down" || verb == "move") {
    event.kind = verb == "down" ? ScriptedEvent::Kind::Down : ScriptedEvent::Kind::Move;
    if (!parse_position(rest, event, error)) return false;
  } else if (verb == "up") {
    event.kind = ScriptedEvent::Kind::Up;
  } else if (verb == "click" || verb == "key") {
    event.kind = verb == "click" ? ScriptedEvent::Kind::Click : ScriptedEvent::Kind::Key;
    event.name = std::string(trim(rest));
    rest = {};
    if (event.name.empty()) return fail(error, event.line, "expected a name after " + std::string(verb));
  } else {
    return fail(error, event.line,
                "unknown event '" + std::string(verb.substr(0, 32)) + "' (down, move, up, click, key)");
  }
  if (!trim(rest).empty()) return fail(error, event.line, "unexpected text after the event");
  return true;
}

}  // namespace

std::optional<InputScript> parse_input_script(std::string_view text, InputScriptError& error) {
  InputScript script;
  int line_number = 0;
  while (!text.empty() || line_number == 0) {
    ++line_number;
    std::size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') {
      if (text.empty()) break;
      continue;
    }
    ScriptedEvent event;
    event.line = line_number;
    if (!parse_line(line, event, error)) return std::nullopt;
    if (!script.events.empty() && event.time < script.events.back().time) {
      fail(error, line_number, "events must be in time order");
      return std::nullopt;
    }
    script.events.push_back(std::move(event));
  }
  return script;
}

void InputScriptPlayer::deliver_until(double run_time, Input& input) {
  while (next_ < script_.events.size() && script_.events[next_].time <= run_time) {
    const ScriptedEvent& event = script_.events[next_++];
    glm::vec2 pixels{event.position.x * input.screen_width(), event.position.y * input.screen_height()};
    switch (event.kind) {
      case ScriptedEvent::Kind::Down:
        input.pointer_down(pixels);
        break;
      case ScriptedEvent::Kind::Move:
        input.pointer_move(pixels);
        break;
      case ScriptedEvent::Kind::Up:
        input.pointer_up();
        break;
      case ScriptedEvent::Kind::Click:
        input.click(event.name);
        break;
      case ScriptedEvent::Kind::Key:
        input.key(event.name);
        break;
    }
  }
}

}  // namespace engine
