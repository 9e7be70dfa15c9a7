#include "platform/desktop/desktop_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/fixed_step_clock.h"
#include "platform/desktop/font.h"
#include "platform/desktop/frame_overlay.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/text_renderer.h"
#include "platform/headless/headless_runner.h"

namespace platform {

namespace {

constexpr int kMostStepsPerFrame = 5;

// The overlay's text drawing, made when F3 is first pressed; empty when no font is installed.
struct OverlayText {
  std::unique_ptr<Font> font;
  std::unique_ptr<TextRenderer> renderer;
  bool tried = false;

  TextRenderer* get() {
    if (tried) return renderer.get();
    tried = true;
    std::string error;
    const std::string path = Font::find_default();
    if (path.empty()) {
      engine::log("frame overlay: no DejaVu Sans font installed (fonts-dejavu-core); overlay off");
      return nullptr;
    }
    font = Font::load(path, error);
    if (font) renderer = TextRenderer::create(*font, error);
    if (!renderer) engine::log("frame overlay: " + error + "; overlay off");
    return renderer.get();
  }
};

bool run_window_loop(engine::World& world, engine::Input& input, GlWindow& window, SceneRenderer& scene,
                     HeadlessRunner& steps, const DesktopRunOptions& options) {
  using Clock = std::chrono::steady_clock;
  DesktopInput events(input);
  FixedStepClock clock(1.0 / options.steps_per_second, kMostStepsPerFrame);
  FrameStats stats;
  OverlayText overlay_text;
  bool overlay = false;
  int last_draw_calls = 0;
  const std::uint64_t last_step =
      options.seconds ? static_cast<std::uint64_t>(std::llround(*options.seconds * options.steps_per_second)) : 0;
  std::uint64_t steps_run = 0;
  bool shown = false;
  Clock::time_point last = Clock::now();
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (events.handle(event, window.width(), window.height())) {
        case WindowAction::Quit: return true;
        case WindowAction::ToggleFullscreen: window.toggle_fullscreen(); break;
        case WindowAction::ToggleOverlay: overlay = !overlay; break;
        case WindowAction::None: break;
      }
    }
    const Clock::time_point now = Clock::now();
    int due = clock.advance(std::chrono::duration<double>(now - last).count());
    last = now;
    if (options.seconds) due = static_cast<int>(std::min<std::uint64_t>(due, last_step - steps_run));
    // Nothing new to show: wait for the next step rather than draw the same state again (a
    // faster screen, or none at all offscreen, would otherwise spin).
    if (due == 0 && shown) {
      SDL_Delay(static_cast<Uint32>(std::ceil(clock.until_next_step() * 1000.0)));
      continue;
    }
    steps.run_frames(static_cast<std::uint64_t>(due));
    steps_run += static_cast<std::uint64_t>(due);

    const int width = window.width();
    const int height = window.height();
    int draw_calls = scene.draw(world, width, height).draw_calls;
    TextRenderer* text = overlay ? overlay_text.get() : nullptr;
    if (text) {
      queue_frame_overlay(*text, stats.figures(), last_draw_calls, world.live_object_count(), height);
      draw_calls += text->flush(width, height);
    }
    last_draw_calls = draw_calls;
    window.present();
    shown = true;
    stats.frame_done();
    if (options.seconds && steps_run >= last_step) return true;
  }
}

}  // namespace

bool run_desktop(engine::World& world, engine::Input& input, const DesktopRunOptions& options, WindowError& error) {
  DesktopInput::install_hints();
  WindowOptions window_options = options.window;
  window_options.needs_display = options.screenshot_file.empty();
  std::unique_ptr<GlWindow> window = GlWindow::open(window_options, error);
  if (!window) return false;
  std::string problem;
  std::unique_ptr<SceneRenderer> scene = SceneRenderer::create(problem);
  if (!scene) {
    error = {false, "the renderer cannot start: " + problem};
    return false;
  }
  input.set_screen_size(static_cast<float>(window->width()), static_cast<float>(window->height()));
  HeadlessRunner steps(world, input, options.steps_per_second);
  if (options.script) steps.set_script(*options.script);

  if (options.screenshot_file.empty()) return run_window_loop(world, input, *window, *scene, steps, options);

  steps.run_for(options.seconds.value_or(0.0));
  scene->draw(world, window->width(), window->height());
  if (!write_frame_png(window->width(), window->height(), options.screenshot_file, problem)) {
    error = {false, problem};
    return false;
  }
  return true;
}

}  // namespace platform
