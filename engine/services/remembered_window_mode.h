#pragma once
// A window mode with no window behind it (headless runs, tests, and the desktop before its
// window opens): it can switch and remembers what was asked, so the desktop window, once
// open, starts in the mode the game asked for.
#include "engine/services/window_mode.h"

namespace engine {

class RememberedWindowMode final : public WindowMode {
 public:
  bool can_switch() const override { return true; }
  bool fullscreen() const override { return fullscreen_; }
  void set_fullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }

 private:
  bool fullscreen_ = false;
};

}  // namespace engine
