/*
 * Turns each call into a CustomEvent on window; dispatchEvent runs the listeners before it
 * returns, so the strings need to live only for the call.
 */
#include "platform/web/page_events.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, hedgerow_dispatch_page_event, (const char* name, const char* detail), {
  window.dispatchEvent(new CustomEvent(UTF8ToString(name), {detail: UTF8ToString(detail)}));
});
// clang-format on

}  // namespace

namespace platform::page_events {

void first_frame_drawn() { hedgerow_dispatch_page_event("hedgerow-first-frame", ""); }

void failed(const std::string& reason) { hedgerow_dispatch_page_event("hedgerow-failed", reason.c_str()); }

}  // namespace platform::page_events
