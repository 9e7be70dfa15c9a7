#include "platform/desktop/desktop_input.h"

#include <SDL_hints.h>

#include "engine/input/input.h"

namespace platform {

namespace {

struct NamedKey {
  SDL_Keycode code;
  const char* name;
  bool steers;  // also reported as held while down
};

constexpr NamedKey kKeys[] = {
    {SDLK_ESCAPE, "Escape", false},
    {SDLK_LEFT, "Left", true},
    {SDLK_RIGHT, "Right", true},
    {SDLK_a, "A", true},
    {SDLK_d, "D", true},
    {SDLK_F3, "F3", false},
    {SDLK_F11, "F11", false},
};

const NamedKey* find_key(SDL_Keycode code) {
  for (const NamedKey& key : kKeys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

}  // namespace

void DesktopInput::install_hints() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

WindowAction DesktopInput::handle(const SDL_Event& event, int width, int height) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      const FingerKey key{finger.touchId, finger.fingerId};
      // SDL measures from the top-left in fractions of the window; the engine wants pixels
      // from the bottom-left.
      const glm::vec2 pixels{finger.x * static_cast<float>(width), (1.0f - finger.y) * static_cast<float>(height)};
      if (event.type == SDL_FINGERDOWN) {
        if (primary_) return WindowAction::None;  // later fingers are not the primary pointer
        primary_ = key;
        input_.pointer_down(pixels);
      } else if (primary_ == key) {
        if (event.type == SDL_FINGERMOTION) {
          input_.pointer_move(pixels);
        } else {
          input_.pointer_up();
          primary_.reset();
        }
      }
      return WindowAction::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(event.key, event.type == SDL_KEYDOWN);
      if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F3) return WindowAction::ToggleOverlay;
        if (event.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
      }
      return WindowAction::None;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Key releases are not seen while unfocused, so nothing stays held.
        for (const NamedKey& key : kKeys) {
          if (key.steers) input_.set_key_held(key.name, false);
        }
        input_.key("FocusLost");
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        input_.set_screen_size(static_cast<float>(width), static_cast<float>(height));
      }
      return WindowAction::None;
    default:
      return WindowAction::None;
  }
}

void DesktopInput::handle_key(const SDL_KeyboardEvent& key, bool pressed) {
  const NamedKey* named = find_key(key.keysym.sym);
  if (!named) return;
  if (named->steers) input_.set_key_held(named->name, pressed);
  if (pressed && !key.repeat) input_.key(named->name);
}

}  // namespace platform
