#include "platform/desktop/desktop_input.h"

#include <SDL_hints.h>

#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "platform/desktop/gamepads.h"

namespace platform {

namespace {

struct NamedKey {
  SDL_Keycode code;
  const char* name;
  int steers;  // -1 left, +1 right: also reported as held while down, and holds the pad
};

// Where the stage's touch pad rests, and where the steering keys slide it, as fractions of the
// screen from the bottom-left (the pad's anchors in the stage scenes).
constexpr float kPadRestX = 0.5f;
constexpr float kPadRestY = 0.15f;
constexpr float kKeySideReach = 0.35f;

constexpr NamedKey kKeys[] = {
    {SDLK_ESCAPE, "Escape", 0}, {SDLK_LEFT, "Left", -1}, {SDLK_RIGHT, "Right", +1}, {SDLK_a, "A", -1},
    {SDLK_d, "D", +1},          {SDLK_F3, "F3", 0},      {SDLK_F11, "F11", 0},
};

const NamedKey* find_key(SDL_Keycode code) {
  for (const NamedKey& key : kKeys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

// The controllers' finger, apart from every touch device's.
constexpr SDL_TouchID kGamepadTouch = -2;

// The centre of the named UI element on the screen, where a controller's finger presses it;
// none while no such element is active.
std::optional<glm::vec2> centre_of(const engine::World& world, const std::string& name) {
  const engine::SceneObject* element = name.empty() ? nullptr : world.find(name);
  if (!element) return std::nullopt;
  return engine::resolve_frame(*element).screen_rect().center();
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
      const FingerStep::Kind kind = event.type == SDL_FINGERDOWN     ? FingerStep::Kind::Down
                                    : event.type == SDL_FINGERMOTION ? FingerStep::Kind::Move
                                                                     : FingerStep::Kind::Up;
      this->finger(kind, key, pixels);
      return WindowAction::None;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
      if (!gamepads_) return WindowAction::None;
      switch (gamepads_->handle(event)) {
        case Gamepads::Action::Grenade:
          input_.click(targets_.grenade_button);
          break;
        case Gamepads::Action::Pause:
          input_.key("Escape");
          break;
        case Gamepads::Action::None:
          break;
      }
      return WindowAction::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (handle_key(event.key, event.type == SDL_KEYDOWN)) steer_pad_by_keys(width, height);
      if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F3) return WindowAction::ToggleOverlay;
        if (event.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
      }
      return WindowAction::None;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Key releases are not seen while unfocused, so nothing stays held.
        release_steering_keys();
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

void DesktopInput::finger(FingerStep::Kind kind, FingerKey key, glm::vec2 pixels) {
  switch (kind) {
    case FingerStep::Kind::Down:
      if (primary_) return;  // later fingers are not the primary pointer
      release_steering_keys();
      primary_ = key;
      input_.pointer_down(pixels);
      return;
    case FingerStep::Kind::Move:
      if (primary_ == key) input_.pointer_move(pixels);
      return;
    case FingerStep::Kind::Up:
      if (primary_ != key) return;
      input_.pointer_up();
      primary_.reset();
      return;
  }
}

void DesktopInput::frame(double seconds, const engine::World& world, int width) {
  if (!gamepads_) return;
  const float steer = gamepads_->steer();
  const bool hold = gamepads_->holding_fire();
  // Looking the pad up by name walks every object: only when a controller plays it.
  const std::optional<glm::vec2> pad = steer != 0.0f || hold ? centre_of(world, targets_.pad) : std::nullopt;
  const std::vector<FingerStep> steps = gamepad_finger_.update(steer, hold, seconds, pad, static_cast<float>(width));
  for (const FingerStep& step : steps) finger(step.kind, {kGamepadTouch, 0}, step.pixels);
}

bool DesktopInput::handle_key(const SDL_KeyboardEvent& key, bool pressed) {
  const NamedKey* named = find_key(key.keysym.sym);
  if (!named) return false;
  if (named->steers != 0) input_.set_key_held(named->name, pressed);
  if (pressed && !key.repeat) input_.key(named->name);
  return named->steers != 0;
}

void DesktopInput::steer_pad_by_keys(int width, int height) {
  if (primary_) return;  // a finger holds the pad
  int side = 0;
  bool held = false;
  for (const NamedKey& key : kKeys) {
    if (key.steers == 0 || !input_.key_held(key.name)) continue;
    held = true;
    side += key.steers;
  }
  if (!held) {
    if (keys_hold_pad_) input_.pointer_up();
    keys_hold_pad_ = false;
    return;
  }
  const float w = static_cast<float>(width);
  const float y = kPadRestY * static_cast<float>(height);
  if (!keys_hold_pad_) input_.pointer_down({kPadRestX * w, y});
  keys_hold_pad_ = true;
  const float direction = side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;  // both sides held: the middle
  input_.pointer_move({(kPadRestX + direction * kKeySideReach) * w, y});
}

void DesktopInput::release_steering_keys() {
  for (const NamedKey& key : kKeys) {
    if (key.steers != 0) input_.set_key_held(key.name, false);
  }
  if (keys_hold_pad_) input_.pointer_up();
  keys_hold_pad_ = false;
}

}  // namespace platform
