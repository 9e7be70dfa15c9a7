/*
 * Keeps a list of open SDL controllers in step with the plug and unplug events, and answers the
 * game from it. One-off presses come out of handle as actions, while steering and fire are read
 * from the controllers' current state on each call, so handle has to see the device events first.
 * The controller that last sent a known axis or button event is remembered as the target of a
 * buzz.
 */
#include "platform/desktop/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace platform {

namespace {

constexpr float kDeadZone = 0.25f;  // of a stick's travel
constexpr Sint16 kTriggerHeld = 16000;
constexpr Uint16 kRumbleLow = 0x6000;
constexpr Uint16 kRumbleHigh = 0xC000;

// The instance id stays with a controller while it is plugged in; button, axis and removal events
// name it by this id.
SDL_JoystickID id_of(SDL_GameController* controller) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

// A stick's push past the dead zone, rescaled so the edge of the dead zone is 0.
float past_dead_zone(Sint16 axis) {
  // An axis reaches -32768, which would give slightly less than -1 without the clamp.
  const float push = std::clamp(static_cast<float>(axis) / 32767.0f, -1.0f, 1.0f);
  if (std::fabs(push) <= kDeadZone) return 0.0f;
  // With a dead zone of 0.25, a push of 0.625 gives 0.375 / 0.75 = 0.5, so steering grows from 0
  // without a jump; copysign puts the direction back.
  return std::copysign((std::fabs(push) - kDeadZone) / (1.0f - kDeadZone), push);
}

float steer_of(SDL_GameController* controller) {
  const bool left = SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  const bool right = SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  // The d-pad overrides the stick; with both or neither side pressed, the stick decides.
  if (left != right) return right ? 1.0f : -1.0f;
  return past_dead_zone(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
}

}  // namespace

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine::warn(std::string("Game controllers cannot be used: ") + SDL_GetError());
  }
}

Gamepads::~Gamepads() {
  for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* Gamepads::controller(SDL_JoystickID id) const {
  for (SDL_GameController* controller : open_) {
    if (id_of(controller) == id) return controller;
  }
  return nullptr;
}

Gamepads::Action Gamepads::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // In this event which is a device index, not the instance id the other events carry, so the
      // controller must be opened before its id can be compared.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        if (this->controller(id_of(controller))) {
          // SDL counts opens of the same controller, so this close gives back only the extra one
          // and the entry in open_ stays usable.
          SDL_GameControllerClose(controller);  // announced twice: already open
          return Action::None;
        }
        open_.push_back(controller);
        engine::log(std::string("Game controller connected: ") + SDL_GameControllerName(controller));
      }
      return Action::None;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* controller = this->controller(event.cdevice.which)) {
        // Forgotten before the close, or buzz would later use a freed controller.
        if (last_used_ == controller) last_used_ = nullptr;
        open_.erase(std::find(open_.begin(), open_.end(), controller));
        SDL_GameControllerClose(controller);
      }
      return Action::None;
    case SDL_CONTROLLERAXISMOTION:
      if (SDL_GameController* controller = this->controller(event.caxis.which)) last_used_ = controller;
      return Action::None;
    case SDL_CONTROLLERBUTTONDOWN:
      if (SDL_GameController* controller = this->controller(event.cbutton.which)) last_used_ = controller;
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) return Action::Grenade;
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) return Action::Pause;
      return Action::None;
    default:
      return Action::None;
  }
}

// The strongest push of all controllers wins rather than their sum, so the result stays within -1
// to 1. On equal strength the one opened first counts.
float Gamepads::steer() const {
  float strongest = 0.0f;
  for (SDL_GameController* controller : open_) {
    const float steer = steer_of(controller);
    if (std::fabs(steer) > std::fabs(strongest)) strongest = steer;
  }
  return strongest;
}

bool Gamepads::holding_fire() const {
  return std::any_of(open_.begin(), open_.end(), [](SDL_GameController* controller) {
    // The trigger is an axis from 0 to 32767, so it counts as held from about half its travel.
    return SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) ||
           SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHeld;
  });
}

void Gamepads::buzz(int milliseconds) {
  // Before any input, or after the last used controller has gone, the first open one buzzes; with
  // none open nothing happens.
  SDL_GameController* controller = last_used_ ? last_used_ : (open_.empty() ? nullptr : open_.front());
  if (controller) SDL_GameControllerRumble(controller, kRumbleLow, kRumbleHigh, static_cast<Uint32>(milliseconds));
}

}  // namespace platform
