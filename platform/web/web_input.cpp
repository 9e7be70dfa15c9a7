/*
 * Registers static callbacks that carry this object as their user data and turn page events into
 * calls on the engine's input. Touch and mouse events meet in pointer(), which offers them to the
 * advert first, then passes on only those of the finger in primary_. That finger is set by a press
 * and cleared by its own release, so a second finger can neither move nor end the first one's
 * press. Keys go through the kKeys table, which also tells what to let go when the page is hidden.
 */
#include "platform/web/web_input.h"

#include <cstring>

#include "engine/input/input.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"

namespace platform {

namespace {

struct NamedKey {
  const char* dom_key;  // KeyboardEvent.key
  const char* name;     // the engine's name, as on the desktop
  bool steers;          // also reported as held while down
};

// KeyboardEvent.key follows Shift and Caps Lock, so letters stand here in both cases. Both give
// one engine name, so a press seen as "a" and released as "A" does not stay held.
constexpr NamedKey kKeys[] = {
    {"Escape", "Escape", false},
    {"ArrowLeft", "Left", true},
    {"ArrowRight", "Right", true},
    {"a", "A", true},
    {"A", "A", true},
    {"d", "D", true},
    {"D", "D", true},
};

const NamedKey* find_key(const char* dom_key) {
  for (const NamedKey& key : kKeys) {
    if (std::strcmp(key.dom_key, dom_key) == 0) return &key;
  }
  return nullptr;
}

// The mouse is one finger of its own.
constexpr AdvertTaps::Finger kMouse{-1, 0};

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

WebInput::WebInput(engine::Input& input, WebCanvas& canvas, AdvertCard* advert)
    : input_(input), canvas_(canvas), advert_(advert) {
  listen(true);
  // No resize event comes for the size the canvas already has, so it is passed on here.
  input_.set_screen_size(static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height()));
}

// The callbacks hold a plain pointer to this object and must be gone before it is.
WebInput::~WebInput() { listen(false); }

// A null handler removes the one set before. Keys are listened for on the window, so they arrive
// without the canvas having focus; setting and clearing share this list so that they name the same
// events.
void WebInput::listen(bool on) {
  void* self = on ? this : nullptr;
  const auto use = [on](auto handler) { return on ? handler : nullptr; };
  const char* target = WebCanvas::kSelector;
  emscripten_set_touchstart_callback(target, self, EM_TRUE, use(on_touch));
  emscripten_set_touchmove_callback(target, self, EM_TRUE, use(on_touch));
  emscripten_set_touchend_callback(target, self, EM_TRUE, use(on_touch));
  emscripten_set_touchcancel_callback(target, self, EM_TRUE, use(on_touch));
  emscripten_set_mousedown_callback(target, self, EM_TRUE, use(on_mouse));
  emscripten_set_mousemove_callback(target, self, EM_TRUE, use(on_mouse));
  emscripten_set_mouseup_callback(target, self, EM_TRUE, use(on_mouse));
  emscripten_set_mouseleave_callback(target, self, EM_TRUE, use(on_mouse_leave));
  emscripten_set_keydown_callback(kWindow, self, EM_TRUE, use(on_key));
  emscripten_set_keyup_callback(kWindow, self, EM_TRUE, use(on_key));
  emscripten_set_resize_callback(kWindow, self, EM_FALSE, use(on_resize));
  emscripten_set_visibilitychange_callback(self, EM_FALSE, use(on_visibility));
}

void WebInput::pointer(Phase phase, AdvertTaps::Finger finger, double css_x, double css_y) {
  // The advert sees every phase before primary_ is looked at, so an event it takes neither starts
  // nor ends a press in the game.
  if (advert_taps_.take(phase, finger, advert_)) return;
  // CSS pixels from the top-left become device pixels from the bottom-left.
  const double to_pixels_x = canvas_.css_width() > 0.0 ? canvas_.width() / canvas_.css_width() : 1.0;
  // A canvas with no CSS size gets a ratio of 1 instead of a division by zero.
  const double to_pixels_y = canvas_.css_height() > 0.0 ? canvas_.height() / canvas_.css_height() : 1.0;
  // On a canvas of 400 by 800 CSS pixels with a buffer of 1200 by 2400, a touch at (100, 200)
  // becomes (300, 1800): 100 * 3 across and (800 - 200) * 3 up.
  const glm::vec2 pixels{static_cast<float>(css_x * to_pixels_x),
                         static_cast<float>((canvas_.css_height() - css_y) * to_pixels_y)};
  switch (phase) {
    case Phase::Down:
      if (primary_) return;  // later fingers are not the primary pointer
      primary_ = finger;
      input_.pointer_down(pixels);
      return;
    case Phase::Move:
      // An empty primary_ equals no finger, so a mouse moving with no button down is not passed
      // on.
      if (primary_ == finger) input_.pointer_move(pixels);
      return;
    case Phase::Up:
      if (primary_ != finger) return;
      // pointer_up() takes no position, so the release point is sent as a move first.
      input_.pointer_move(pixels);
      input_.pointer_up();
      primary_.reset();
      return;
  }
}

EM_BOOL WebInput::on_touch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& web = *static_cast<WebInput*>(self);
  const Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Phase::Down
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Phase::Move
                                                           : Phase::Up;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that did not change; without this check, lifting a second
    // finger would release the first.
    if (!touch.isChanged) continue;
    // The leading 0 keeps a touch apart from kMouse, which has -1 there, even when the touch's
    // identifier is 0.
    web.pointer(phase, {0, touch.identifier}, static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
  }
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) web_audio::resume();
  return EM_TRUE;
}

EM_BOOL WebInput::on_mouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& web = *static_cast<WebInput*>(self);
  // Only the main button counts. Move events report button 0 as well, so they pass.
  if (event->button != 0) return EM_FALSE;
  const Phase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? Phase::Down
                      : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? Phase::Move
                                                           : Phase::Up;
  web.pointer(phase, kMouse, static_cast<double>(event->targetX), static_cast<double>(event->targetY));
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) web_audio::resume();
  return EM_TRUE;
}

// A button held down off the canvas is let go: its release would not reach the canvas.
EM_BOOL WebInput::on_mouse_leave(int, const EmscriptenMouseEvent* event, void* self) {
  static_cast<WebInput*>(self)->pointer(Phase::Up, kMouse, static_cast<double>(event->targetX),
                                        static_cast<double>(event->targetY));
  return EM_TRUE;
}

EM_BOOL WebInput::on_key(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& web = *static_cast<WebInput*>(self);
  const NamedKey* named = find_key(event->key);
  if (!named) return EM_FALSE;  // the browser keeps its own keys (reload, zoom, ...)
  const bool pressed = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (named->steers) web.input_.set_key_held(named->name, pressed);
  // A key kept down sends repeated keydowns; only the first is a key press, while setting the held
  // state again changes nothing.
  if (pressed && !event->repeat) web.input_.key(named->name);
  return EM_TRUE;
}

EM_BOOL WebInput::on_resize(int, const EmscriptenUiEvent*, void* self) {
  auto& web = *static_cast<WebInput*>(self);
  // fit() is false when the size in device pixels is unchanged, and the engine then needs no new
  // size.
  if (web.canvas_.fit()) {
    web.input_.set_screen_size(static_cast<float>(web.canvas_.width()), static_cast<float>(web.canvas_.height()));
  }
  return EM_FALSE;
}

EM_BOOL WebInput::on_visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto& web = *static_cast<WebInput*>(self);
  if (!event->hidden) return EM_FALSE;
  // Key releases are not seen while hidden, so nothing stays held.
  for (const NamedKey& key : kKeys) {
    if (key.steers) web.input_.set_key_held(key.name, false);
  }
  web.input_.key("FocusLost");
  return EM_FALSE;
}

}  // namespace platform
