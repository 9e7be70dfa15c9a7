#pragma once
// The player's fullscreen setting on the desktop: it switches the open game window.
#include "engine/services/window_mode.h"
#include "platform/desktop/gl_window.h"

namespace platform {

class DesktopWindowMode final : public engine::WindowMode {
 public:
  explicit DesktopWindowMode(GlWindow& window) : window_(window) {}

  bool can_switch() const override { return true; }
  bool fullscreen() const override { return window_.fullscreen(); }
  void set_fullscreen(bool fullscreen) override { window_.set_fullscreen(fullscreen); }

 private:
  GlWindow& window_;
};

}  // namespace platform
