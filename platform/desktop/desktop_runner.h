#pragma once
// Runs a booted world in a window: the game advances in fixed steps as real time passes (at
// most five steps per presented frame, so a stall pauses the game instead of jumping it ahead),
// and each presented frame draws the latest state: the scene, the UI over it, an advert card
// over everything while one is up, and the F3 overlay on top. With a screenshot file it instead steps
// straight to the given run time, draws that one frame, saves it and returns.
#include <functional>
#include <optional>
#include <string>

#include "engine/input/input_script.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/gl_window.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace platform {

class AdvertCard;
class Gamepads;
class OpenAlAudio;

struct DesktopRunOptions {
  WindowOptions window;
  double steps_per_second = 60.0;
  std::optional<double> seconds;  // run time; none = until the window closes
  std::string screenshot_file;    // needs seconds
  std::optional<engine::InputScript> script;
  // Runs before every game step (see FixedStepRunner::set_before_step); may be empty.
  std::function<void()> before_step;
  // The installed advert service, drawn over the game while its card is up; may be null.
  AdvertCard* advert = nullptr;
  // The world's sound backend, opened on the sound card once the window is up (not for a
  // screenshot, which is silent); may be null.
  OpenAlAudio* audio = nullptr;
  // The game controllers, which play the pad and the grenade button named here; may be null.
  Gamepads* gamepads = nullptr;
  GamepadTargets gamepad_targets;
  // What F11 does, so the choice is kept where the game keeps it; empty: the window switches
  // by itself.
  std::function<void()> toggle_fullscreen;
};

// Returns false, saying why, when the window or its renderer could not be made or the
// screenshot not written.
bool run_desktop(engine::World& world, engine::Input& input, const DesktopRunOptions& options, WindowError& error);

}  // namespace platform
