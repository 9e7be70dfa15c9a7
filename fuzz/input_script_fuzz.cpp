// Feeds arbitrary bytes to the input-script reader and replays whatever it accepts. It must
// never crash, a refusal names a line of the text, and every accepted event has a time in
// order from 0 to 1000000 s and a position on the screen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::InputScriptError error;
  auto script = engine::parse_input_script(text, error);
  if (!script) {
    if (error.line < 1 || error.message.empty()) std::abort();
    return 0;
  }
  double previous = 0.0;
  for (const engine::ScriptedEvent& event : script->events) {
    if (!(event.time >= previous && event.time <= 1.0e6)) std::abort();
    for (int axis = 0; axis < 2; ++axis) {
      if (!(event.position[axis] >= 0.0f && event.position[axis] <= 1.0f)) std::abort();
    }
    previous = event.time;
  }
  engine::Input input(1280, 720);
  engine::InputScriptPlayer player(std::move(*script));
  player.deliver_until(1.0e6, input);
  if (!player.finished()) std::abort();
  return 0;
}
