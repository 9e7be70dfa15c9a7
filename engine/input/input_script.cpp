/*
 * Parses a text script into timed events, then plays them into Input as run time advances. Each
 * line loses its comment and outer blanks, and parse_line consumes it word by word through a
 * shrinking view. The first failure fills in the error and ends the parse with no script. The
 * player relies on the time order checked here, because it only ever looks at the next undelivered
 * event.
 */
#include "engine/input/input_script.h"

#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/text/decimal_number.h"
#include "engine/text/escaped_text.h"

namespace engine {

namespace {

std::string_view trim(std::string_view text) {
  // The carriage return is included so that files with Windows line endings parse the same.
  const char* blanks = " \t\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Cuts the first word off rest and leaves the remainder: "1.5 up" yields "1.5" and leaves " up".
// When no words remain it returns an empty view, which callers must handle.
std::string_view next_word(std::string_view& rest) {
  rest = trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// Scripts longer than the longest run a command line allows are refused.
constexpr double kLatestTime = 1.0e6;

// Text of the file in a message: escaped and cut short.
std::string shown(std::string_view text) { return "'" + escaped_text(text.substr(0, 32)) + "'"; }

// The line without its comment: '#' at its start or after a blank runs to the end.
std::string_view without_comment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A '#' inside a word is kept, so "click Item#2" names "Item#2" while "click Item #2" names
    // "Item".
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

// Returns false so that a parser can record the error and give up in one statement.
bool fail(InputScriptError& error, int line, std::string message) {
  error.line = line;
  error.message = std::move(message);
  return false;
}

// Reads x, then y, advancing rest past both. event.line must already be set, since the messages
// take their line number from it.
bool parse_position(std::string_view& rest, ScriptedEvent& event, InputScriptError& error) {
  for (int axis = 0; axis < 2; ++axis) {
    const std::string_view word = next_word(rest);
    const std::optional<double> value = parse_decimal(word);
    if (!value || *value < 0.0 || *value > 1.0) {
      return fail(error, event.line,
                  std::string("expected a screen fraction from 0 to 1 for ") + (axis == 0 ? "x" : "y") + ", got " +
                      shown(word));
    }
    event.position[axis] = static_cast<float>(*value);
  }
  return true;
}

bool parse_line(std::string_view text, ScriptedEvent& event, InputScriptError& error) {
  std::string_view rest = text;
  const std::string_view time_word = next_word(rest);
  const std::optional<double> time = parse_decimal(time_word);
  if (!time || *time < 0.0 || *time > kLatestTime) {
    return fail(error, event.line, "expected a time in seconds from 0 to 1000000, got " + shown(time_word));
  }
  event.time = *time;
  std::string_view verb = next_word(rest);
  if (verb == "down" || verb == "move") {
    event.kind = verb == "down" ? ScriptedEvent::Kind::Down : ScriptedEvent::Kind::Move;
    if (!parse_position(rest, event, error)) return false;
  } else if (verb == "up") {
    event.kind = ScriptedEvent::Kind::Up;
  } else if (verb == "click" || verb == "key") {
    event.kind = verb == "click" ? ScriptedEvent::Kind::Click : ScriptedEvent::Kind::Key;
    // The name is all the remaining text, so "2 click Play Again" targets "Play Again". Clearing
    // rest then lets the check for trailing text pass.
    event.name = std::string(trim(rest));
    rest = {};
    if (event.name.empty()) return fail(error, event.line, "expected a name after " + std::string(verb));
    if (event.kind == ScriptedEvent::Kind::Key && !is_key_name(event.name)) {
      return fail(error, event.line, "unknown key " + shown(event.name) + " (" + key_names_text() + ")");
    }
  } else {
    return fail(error, event.line, "unknown event " + shown(verb) + " (down, move, up, click, key)");
  }
  // Catches leftovers such as a third number after a position or a word after "up".
  if (!trim(rest).empty()) return fail(error, event.line, "unexpected text after the event");
  return true;
}

}  // namespace

std::optional<InputScript> parse_input_script(std::string_view text, InputScriptError& error) {
  InputScript script;
  int line_number = 0;
  // The second condition lets an empty text through once; it gives a valid script without events.
  while (!text.empty() || line_number == 0) {
    // Blank and comment lines are counted too, so reported numbers match the file.
    ++line_number;
    std::size_t end = text.find('\n');
    std::string_view line = trim(without_comment(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) {
      if (text.empty()) break;
      continue;
    }
    ScriptedEvent event;
    event.line = line_number;
    if (!parse_line(line, event, error)) return std::nullopt;
    // Equal times are accepted and keep their order in the file, so a down and an up may share one
    // time.
    if (!script.events.empty() && event.time < script.events.back().time) {
      fail(error, line_number, "events must be in time order");
      return std::nullopt;
    }
    script.events.push_back(std::move(event));
  }
  return script;
}

// Delivers each event once, since next_ only moves forward. If run_time jumps past several events,
// they all go out in this call, in script order.
void InputScriptPlayer::deliver_until(double run_time, Input& input) {
  while (next_ < script_.events.size() && script_.events[next_].time <= run_time) {
    const ScriptedEvent& event = script_.events[next_++];
    // Fractions are scaled by the screen size at delivery, so one script suits different window
    // sizes: 0.5, 0.25 on 1280 by 720 becomes 640, 180. Only Down and Move use the result.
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
