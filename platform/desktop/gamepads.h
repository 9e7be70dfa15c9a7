#pragma once
// The game controllers plugged in, through SDL's game controller API (so every pad SDL knows
// has the same buttons): each is opened as it arrives and closed as it goes. Any of them
// steers with its left stick or d-pad and holds fire with its right shoulder button or
// trigger; its south button (A, cross) throws the grenade and start pauses.
//
// It is also a window run's vibration: a buzz rumbles the controller used last (a controller
// without a motor ignores it).
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "engine/services/vibration.h"

namespace platform {

class Gamepads final : public engine::Vibration {
 public:
  enum class Action { None, Grenade, Pause };

  // Starts SDL's game controller system; controllers already plugged in arrive as events.
  Gamepads();
  ~Gamepads() override;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Takes the controller events (plugging, buttons, sticks); returns the action a press asks for.
  Action handle(const SDL_Event& event);
  // How hard the player steers now: -1 full left to 1 full right, 0 in the stick's dead zone.
  float steer() const;
  // The fire button is held.
  bool holding_fire() const;
  int connected() const { return static_cast<int>(open_.size()); }

  void buzz(int milliseconds) override;

 private:
  SDL_GameController* controller(SDL_JoystickID id) const;

  std::vector<SDL_GameController*> open_;
  SDL_GameController* last_used_ = nullptr;
};

}  // namespace platform
