#pragma once
// The browser page fills the screen already (an installed app opens full screen), so the
// player's settings offer no fullscreen switch there.
#include "engine/services/window_mode.h"

namespace platform {

class BrowserWindowMode final : public engine::WindowMode {
 public:
  bool can_switch() const override { return false; }
  bool fullscreen() const override { return false; }
  void set_fullscreen(bool) override {}
};

}  // namespace platform
