#pragma once
// Scripted input: one event per line, in time order, replayed by the runner.
//   <seconds> down <x> <y>    press the primary pointer (x, y: fractions of the screen
//   <seconds> move <x> <y>    from its bottom-left corner, 0 to 1)
//   <seconds> up              release it
//   <seconds> click <Name>    press and release the button on the object of that name
//   <seconds> key <Name>      press a key (one of engine/input/key_names.h)
// Times are seconds of real (unscaled) run time, from 0 to 1000000, so a script can click
// through a pause. Numbers are decimal (engine/text/decimal_number.h). A '#' at the start of a
// line or after a blank starts a comment that runs to the end of the line; blank lines are
// ignored. Messages show the file's text escaped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Input;

struct ScriptedEvent {
  enum class Kind { Down, Move, Up, Click, Key };
  double time = 0.0;
  Kind kind = Kind::Up;
  glm::vec2 position{0.0f};  // screen fractions, Down and Move
  std::string name;          // Click and Key
  int line = 0;
};

struct InputScriptError {
  int line = 0;
  std::string message;
};

struct InputScript {
  std::vector<ScriptedEvent> events;
};

// Parses a whole script; the first error (with its line number) stops the parse.
std::optional<InputScript> parse_input_script(std::string_view text, InputScriptError& error);

// Hands scripted events to the input system as game time passes.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}
  // Delivers every event whose time is at or before run_time.
  void deliver_until(double run_time, Input& input);
  bool finished() const { return next_ >= script_.events.size(); }

 private:
  InputScript script_;
  std::size_t next_ = 0;
};

}  // namespace engine
