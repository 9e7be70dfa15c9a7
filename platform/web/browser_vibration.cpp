#include "platform/web/browser_vibration.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, hedgerow_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});
// clang-format on

}  // namespace

namespace platform {

void BrowserVibration::buzz(int milliseconds) { hedgerow_vibrate(milliseconds); }

}  // namespace platform
