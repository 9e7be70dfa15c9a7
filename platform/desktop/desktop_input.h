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
#include <optional>

#include <SDL_events.h>

namespace engine {
class Input;
}

namespace platform {

enum class WindowAction { None, Quit, ToggleFullscreen, ToggleOverlay };

class DesktopInput {
 public:
  // Makes SDL report the mouse as finger events and stop turning touches into mouse events.
  static void install_hints();

  explicit DesktopInput(engine::Input& input) : input_(input) {}
  // width, height: the drawable size in pixels now.
  WindowAction handle(const SDL_Event& event, int width, int height);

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

  engine::Input& input_;
  std::optional<FingerKey> primary_;
  bool keys_hold_pad_ = false;  // the pointer is down for the steering keys
};

}  // namespace platform
