/*
 * Opens the window and renderer, then takes one of two paths: a live loop, or, when a screenshot
 * file is named, a straight run that ends in one picture. In the loop, events go to the advert
 * card first and then to DesktopInput; the real time elapsed becomes whole steps through
 * FixedStepClock, FixedStepRunner runs them, and the result is drawn and presented. Both paths
 * step the world through the same runner, so scripts and the before-step hook work alike in each.
 */
#include "platform/desktop/desktop_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/world.h"
#include "platform/common/fixed_step_clock.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_window_mode.h"
#include "platform/desktop/frame_overlay.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/large_blocks.h"
#include "platform/desktop/screenshot.h"
#include "platform/gles/advert_card.h"
#include "platform/gles/font.h"
#include "platform/gles/frame_drawing.h"
#include "platform/openal/openal_audio.h"

namespace platform {

namespace {

// Caps the catch-up after a stall: at 60 steps a second, 5 steps are about 83 ms of game time.
constexpr int kMostStepsPerFrame = 5;

// The advert card's share of an SDL event: true when it was a tap on the card.
bool taken_by_advert(const SDL_Event& event, AdvertTaps& taps, AdvertCard* advert) {
  // Mouse clicks count as taps too, because install_hints has SDL report the mouse as a finger.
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
  DesktopInput events(input, options.gamepads, options.gamepad_targets);
  FixedStepClock clock(1.0 / options.steps_per_second, kMostStepsPerFrame);
  FrameStats stats;
  AdvertTaps advert_taps;
  bool overlay = false;
  int last_draw_calls = 0;
  // For example, 2.5 s at 60 steps a second gives 150. Without a time limit the value is 0 and
  // goes unused.
  const std::uint64_t last_step =
      options.seconds ? static_cast<std::uint64_t>(std::llround(*options.seconds * options.steps_per_second)) : 0;
  std::uint64_t steps_run = 0;
  // Lets the first frame be drawn even though no step is due yet.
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
          if (options.toggle_fullscreen) {
            options.toggle_fullscreen();
          } else {
            window.toggle_fullscreen();
          }
          break;
        case WindowAction::ToggleOverlay:
          overlay = !overlay;
          break;
        case WindowAction::None:
          break;
      }
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    // Comes after the events and before the steps, so the controllers' finger is already in the
    // input those steps read.
    events.frame(elapsed, world, window.width());
    int due = clock.advance(elapsed);
    last = now;
    // Keeps steps_run from passing last_step, so the unsigned subtraction cannot wrap: with 148 of
    // 150 steps run and 5 due, only 2 run.
    if (options.seconds) due = static_cast<int>(std::min<std::uint64_t>(due, last_step - steps_run));
    // Nothing new to show: wait for the next step rather than draw the same state again (a
    // faster screen, or none at all offscreen, would otherwise spin).
    if (due == 0 && shown) {
      // Rounded up, so 4.2 ms left waits 5 ms and a remainder below 1 ms does not become a zero
      // delay that spins.
      SDL_Delay(static_cast<Uint32>(std::ceil(clock.until_next_step() * 1000.0)));
      continue;
    }
    steps.run_frames(static_cast<std::uint64_t>(due));
    steps_run += static_cast<std::uint64_t>(due);

    const int width = window.width();
    const int height = window.height();
    int draw_calls = drawing.draw(world, options.advert, width, height);
    // The overlay shows the previous frame's draw calls, since this frame's total is not known
    // until the overlay itself is drawn.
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
  return_large_blocks_when_freed();
  DesktopInput::install_hints();
  WindowOptions window_options = options.window;
  window_options.needs_display = options.screenshot_file.empty();
  std::unique_ptr<GlWindow> window = GlWindow::open(window_options, error);
  if (!window) return false;
  std::string problem;
  // Declared after the window, so it is destroyed first, while the window still exists.
  std::unique_ptr<FrameDrawing> drawing = FrameDrawing::create(Font::find_default(), problem);
  if (!drawing) {
    error = {false, "the renderer cannot start: " + problem};
    return false;
  }
  input.set_screen_size(static_cast<float>(window->width()), static_cast<float>(window->height()));
  FixedStepRunner steps(world, input, options.steps_per_second);
  if (options.script) steps.set_script(*options.script);
  if (options.before_step) steps.set_before_step(options.before_step);

  if (options.screenshot_file.empty()) {
    if (options.audio) options.audio->open_device();
    // While the window is open the player's fullscreen setting switches it, starting with
    // what the game asked for before it opened.
    auto mode = std::make_unique<DesktopWindowMode>(*window);
    // Reads the setting from the mode installed so far, so it must come before the install that
    // replaces it.
    mode->set_fullscreen(engine::PlatformServices::window_mode().fullscreen());
    engine::PlatformServices::install(std::move(mode));
    const bool ran = run_window_loop(world, input, *window, *drawing, steps, options);
    // The installed mode refers to the local window, so it is taken out before that window is
    // destroyed on return.
    engine::PlatformServices::install(std::unique_ptr<engine::WindowMode>());
    return ran;
  }

  // No real-time clock here: 2 s at 60 steps a second is 120 steps run back to back. Without a
  // length no step runs and the picture shows the starting state.
  steps.run_for(options.seconds.value_or(0.0));
  drawing->draw(world, options.advert, window->width(), window->height());
  if (!write_frame_png(window->width(), window->height(), options.screenshot_file, problem)) {
    error = {false, problem};
    return false;
  }
  return true;
}

}  // namespace platform
