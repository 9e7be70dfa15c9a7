#pragma once
// What the game tells its page, as window events the page's script listens for: the first
// frame is on the canvas ("hedgerow-first-frame"; the page then swaps its loading bar for the
// start cover), or the game cannot run ("hedgerow-failed", the reason in event.detail).
#include <string>

namespace platform::page_events {

void first_frame_drawn();
void failed(const std::string& reason);

}  // namespace platform::page_events
