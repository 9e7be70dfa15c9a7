#include "platform/web/browser_vibration.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, hedgerow_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

}  // namespace

namespace platform {

void BrowserVibration::buzz(int milliseconds) { hedgerow_vibrate(milliseconds); }

}  // namespace platform
