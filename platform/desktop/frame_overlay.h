#pragma once
// The F3 frame-time overlay: fps, CPU per frame, draw calls and live objects, in the top-left
// corner.
#include <cstddef>

namespace platform {

struct FrameFigures;
class UiRenderer;

// Draws the overlay over a width x height frame; returns the draw calls made.
int draw_frame_overlay(UiRenderer& ui, const FrameFigures& figures, int draw_calls, std::size_t objects, int width,
                       int height);

}  // namespace platform
