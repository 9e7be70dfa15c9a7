#pragma once
// Vibration through the browser's vibration call (navigator.vibrate), which phones with a
// motor honour; elsewhere it does nothing.
#include "engine/services/vibration.h"

namespace platform {

class BrowserVibration final : public engine::Vibration {
 public:
  void buzz(int milliseconds) override;
};

}  // namespace platform
