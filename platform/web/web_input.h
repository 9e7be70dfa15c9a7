#pragma once
// Hands the page's events to the engine's input, as the desktop window does with SDL's: the
// first finger on the canvas (or the mouse) is the primary pointer, the other fingers are
// ignored; named keys become key presses and the steering keys are also held keys; a hidden
// page is the key "FocusLost" (the game pauses on it, as on the desktop when the window loses
// focus); a resize or a turn of the phone refits the canvas and sets the screen size. A press
// while an advert card is up closes the card and never reaches the game.
//
// Every touch and mouse handler cancels the browser's own handling (no scrolling, zooming or
// mouse events made from touches), and a touchend, mouseup or click resumes the sound.
#include <cstdint>
#include <optional>

#include <emscripten/html5.h>

#include "platform/gles/advert_card.h"

namespace engine {
class Input;
}

namespace platform {

class WebCanvas;

class WebInput {
 public:
  // Listens until destroyed. advert may be null.
  WebInput(engine::Input& input, WebCanvas& canvas, AdvertCard* advert);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

 private:
  static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL on_mouse_leave(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL on_resize(int type, const EmscriptenUiEvent* event, void* self);
  static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  // Sets (or, with false, clears) every handler.
  void listen(bool on);
  using Phase = AdvertTaps::Phase;
  // A pointer event at CSS pixels from the canvas's top-left corner.
  void pointer(Phase phase, AdvertTaps::Finger finger, double css_x, double css_y);

  engine::Input& input_;
  WebCanvas& canvas_;
  AdvertCard* advert_;
  AdvertTaps advert_taps_;
  std::optional<AdvertTaps::Finger> primary_;
};

}  // namespace platform
