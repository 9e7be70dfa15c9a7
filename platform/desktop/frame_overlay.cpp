/*
 * Formats the frame figures into four lines of text and draws them in a UI pass of its own, from
 * begin to end, whose draw count goes back to the caller.
 */
#include "platform/desktop/frame_overlay.h"

#include <cstdio>

#include "platform/desktop/frame_stats.h"
#include "platform/gles/ui_renderer.h"

namespace platform {

int draw_frame_overlay(UiRenderer& ui, const FrameFigures& figures, int draw_calls, std::size_t objects, int width,
                       int height) {
  char lines[256];
  std::snprintf(lines, sizeof lines, "%.0f fps\nCPU %.1f ms/frame, main %.1f\n%d draw calls\n%zu objects",
                figures.frames_per_second, figures.process_cpu_ms, figures.main_cpu_ms, draw_calls, objects);
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
  const float h = static_cast<float>(height);
  ui.begin(width, height);
  // y counts up from the bottom: on a frame 720 pixels high the box runs from 612 to 712.
  ui.add_text(lines, {10.0f, h - 108.0f}, {400.0f, h - 8.0f}, 18.0f, engine::TextAlignment::UpperLeft, white, &black);
  return ui.end();
}

}  // namespace platform
