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
#include "platform/common/fixed_step_runner.h"
#include "platform/desktop/advert_card.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/fixed_step_clock.h"
#include "platform/desktop/font.h"
#include "platform/desktop/frame_overlay.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/openal_audio.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/ui_renderer.h"

namespace platform {

namespace {

constexpr int kMostStepsPerFrame = 5;

// The font of UI labels and the F3 overlay; null when none is installed (the UI renderer says
// so once, at the first label).
std::unique_ptr<Font> load_font() {
  const std::string path = Font::find_default();
  if (path.empty()) return nullptr;
  std::string error;
  std::unique_ptr<Font> font = Font::load(path, error);
  if (!font) engine::warn(error + ": text is not drawn");
  return font;
}

// What draws a frame, made once the window is open.
struct FrameDrawing {
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<Font> font;
  std::unique_ptr<UiRenderer> ui;

  // Draws everything but the overlay; returns the draw calls.
  int draw(const engine::World& world, const AdvertCard* advert, int width, int height) {
    int calls = scene->draw(world, width, height).draw_calls;
    calls += ui->draw(world, width, height).draw_calls;
    if (advert) calls += advert->draw(*ui, width, height);
    return calls;
  }
};

// The advert card's share of an SDL event: true when it was a tap on the card.
bool taken_by_advert(const SDL_Event& event, AdvertTaps& taps, AdvertCard* advert) {
  AdvertTaps::Phase phase;
  switch (event.type) {
    case SDL_FINGERDOWN:
      phase = AdvertTaps::Phase::Down;
      break;
    case SDL_FINGERMOTION:
      phase = AdvertTaps::Phase::Move;
      break;
    case SDL_FINGERUP:
      phase = AdvertTaps::Phase::Up;
      break;
    default:
      return false;
  }
  return taps.take(phase, {event.tfinger.touchId, event.tfinger.fingerId}, advert);
}

bool run_window_loop(engine::World& world, engine::Input& input, GlWindow& window, FrameDrawing& drawing,
                     FixedStepRunner& steps, const DesktopRunOptions& options) {
  using Clock = std::chrono::steady_clock;
  DesktopInput events(input);
  FixedStepClock clock(1.0 / options.steps_per_second, kMostStepsPerFrame);
  FrameStats stats;
  AdvertTaps advert_taps;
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
      if (taken_by_advert(event, advert_taps, options.advert)) continue;
      switch (events.handle(event, window.width(), window.height())) {
        case WindowAction::Quit:
          return true;
        case WindowAction::ToggleFullscreen:
          window.toggle_fullscreen();
          break;
        case WindowAction::ToggleOverlay:
          overlay = !overlay;
          break;
        case WindowAction::None:
          break;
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
    int draw_calls = drawing.draw(world, options.advert, width, height);
    if (overlay && drawing.font) {
      draw_calls +=
          draw_frame_overlay(*drawing.ui, stats.figures(), last_draw_calls, world.live_object_count(), width, height);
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
  FrameDrawing drawing;
  drawing.scene = SceneRenderer::create(problem);
  if (drawing.scene) {
    drawing.font = load_font();
    drawing.ui = UiRenderer::create(drawing.font.get(), drawing.scene->textures(), problem);
  }
  if (!drawing.scene || !drawing.ui) {
    error = {false, "the renderer cannot start: " + problem};
    return false;
  }
  input.set_screen_size(static_cast<float>(window->width()), static_cast<float>(window->height()));
  FixedStepRunner steps(world, input, options.steps_per_second);
  if (options.script) steps.set_script(*options.script);
  if (options.before_step) steps.set_before_step(options.before_step);

  if (options.screenshot_file.empty()) {
    if (options.audio) options.audio->open_device();
    return run_window_loop(world, input, *window, drawing, steps, options);
  }

  steps.run_for(options.seconds.value_or(0.0));
  drawing.draw(world, options.advert, window->width(), window->height());
  if (!write_frame_png(window->width(), window->height(), options.screenshot_file, problem)) {
    error = {false, problem};
    return false;
  }
  return true;
}

}  // namespace platform
