#pragma once
// The F3 frame-time overlay: fps, CPU per frame, draw calls and live objects, in the top-left
// corner.
#include <cstddef>

namespace platform {

struct FrameFigures;
class TextRenderer;

void queue_frame_overlay(TextRenderer& text, const FrameFigures& figures, int draw_calls, std::size_t objects,
                         int screen_height);

}  // namespace platform
