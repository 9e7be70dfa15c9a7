#include "platform/desktop/frame_overlay.h"

#include <cstdio>

#include "platform/desktop/frame_stats.h"
#include "platform/desktop/text_renderer.h"

namespace platform {

void queue_frame_overlay(TextRenderer& text, const FrameFigures& figures, int draw_calls, std::size_t objects,
                         int screen_height) {
  char lines[256];
  std::snprintf(lines, sizeof lines, "%.0f fps\nCPU %.1f ms/frame, main %.1f\n%d draw calls\n%zu objects",
                figures.frames_per_second, figures.process_cpu_ms, figures.main_cpu_ms, draw_calls, objects);
  TextStyle style;
  style.size = 18.0f;
  style.outline_width = 2.0f;
  text.add(lines, {10.0f, static_cast<float>(screen_height) - 8.0f}, style);
}

}  // namespace platform
