#pragma once
// Hands SDL's events to the engine's input: fingers (the mouse arrives as a finger too) drive
// the primary pointer, named keys become key presses, the steering keys are also held keys,
// losing the window's focus is the key "FocusLost" (the game pauses on it), and a resize sets
// the screen size. Events the window itself must act on come back as an action.
//
// The steering keys also hold the touch pad, as a finger would: the first one down presses the
// pointer on the pad's resting place and slides it to that key's side, and the last one up lifts
// it. So the keyboard steers and fires through the pad's own path, and a run played on the
// keyboard is the pointer events a script can replay. A finger or the mouse takes over from them.
// Game controllers play like a finger on the touch pad (see gamepad_finger.h); their grenade
// button clicks the grenade button and start is the key "Escape", as the keyboard's pause.
#include <optional>
#include <string>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "platform/desktop/gamepad_finger.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace platform {

enum class WindowAction { None, Quit, ToggleFullscreen, ToggleOverlay };

class Gamepads;

// What the game's scene calls the things a controller plays: the pad's UI element and the
// grenade button.
struct GamepadTargets {
  std::string pad;
  std::string grenade_button;
};

class DesktopInput {
 public:
  // Makes SDL report the mouse as finger events and stop turning touches into mouse events.
  static void install_hints();

  // gamepads may be null (no controllers).
  explicit DesktopInput(engine::Input& input, Gamepads* gamepads = nullptr, GamepadTargets targets = {})
      : input_(input), gamepads_(gamepads), targets_(std::move(targets)) {}
  // width, height: the drawable size in pixels now.
  WindowAction handle(const SDL_Event& event, int width, int height);
  // Once a frame, after the events: the controllers' finger moves on by seconds, pressing
  // the world's pad element where it lies.
  void frame(double seconds, const engine::World& world, int width);

 private:
  struct FingerKey {
    SDL_TouchID touch;
    SDL_FingerID finger;
    friend bool operator==(const FingerKey&, const FingerKey&) = default;
  };
  // Whether the key is a steering key.
  bool handle_key(const SDL_KeyboardEvent& key, bool pressed);
  // Presses, slides or lifts the pointer for the steering keys held now.
  void steer_pad_by_keys(int width, int height);
  void release_steering_keys();
  void finger(FingerStep::Kind kind, FingerKey key, glm::vec2 pixels);

  engine::Input& input_;
  Gamepads* gamepads_;
  GamepadTargets targets_;
  GamepadFinger gamepad_finger_;
  std::optional<FingerKey> primary_;
  bool keys_hold_pad_ = false;  // the pointer is down for the steering keys
};

}  // namespace platform
