/*
 * Runs the game on the browser's animation frames. start() builds the canvas, the renderer and the
 * runner, then registers frame(), which turns elapsed time into steps and draws when there is
 * something new. Before play() no steps run, but the first frame is still drawn. Losing the WebGL
 * context drops only the renderer, which is built again when the context returns.
 */
#include "platform/web/web_runner.h"

#include <emscripten/emscripten.h>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/web/page_events.h"

namespace platform {

namespace {

constexpr int kMostStepsPerFrame = 5;

}  // namespace

std::unique_ptr<WebRunner> WebRunner::start(engine::World& world, engine::Input& input, WebRunOptions options,
                                            std::string& error) {
  // The canvas comes first because opening it makes current the context the renderer is created
  // in.
  std::unique_ptr<WebCanvas> canvas = WebCanvas::open(error);
  if (!canvas) return nullptr;
  std::unique_ptr<FrameDrawing> drawing = FrameDrawing::create(options.font_path, error);
  if (!drawing) {
    error = "the renderer cannot start: " + error;
    return nullptr;
  }
  std::unique_ptr<WebRunner> runner(
      new WebRunner(world, input, std::move(options), std::move(canvas), std::move(drawing)));
  // EM_FALSE lets this call return instead of unwinding the stack, so the caller receives the
  // runner. The loop keeps a plain pointer, which stays good when the unique_ptr is moved; the
  // destructor cancels the loop.
  emscripten_set_main_loop_arg(frame, runner.get(), 0, EM_FALSE);  // 0: on the animation frames
  return runner;
}

WebRunner::WebRunner(engine::World& world, engine::Input& input, WebRunOptions options,
                     std::unique_ptr<WebCanvas> canvas, std::unique_ptr<FrameDrawing> drawing)
    : world_(world),
      options_(std::move(options)),
      canvas_(std::move(canvas)),
      drawing_(std::move(drawing)),
      input_(input, *canvas_, options_.advert),
      steps_(world, input, options_.steps_per_second),
      clock_(1.0 / options_.steps_per_second, kMostStepsPerFrame) {
  if (options_.script) steps_.set_script(std::move(*options_.script));
  emscripten_set_webglcontextlost_callback(WebCanvas::kSelector, this, EM_FALSE, on_context_lost);
  emscripten_set_webglcontextrestored_callback(WebCanvas::kSelector, this, EM_FALSE, on_context_restored);
}

WebRunner::~WebRunner() {
  emscripten_cancel_main_loop();
  emscripten_set_webglcontextlost_callback(WebCanvas::kSelector, nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(WebCanvas::kSelector, nullptr, EM_FALSE, nullptr);
}

void WebRunner::play() {
  // A second call must not reset last_frame_ms_, or the time since the last frame would be lost.
  if (playing_) return;
  playing_ = true;
  // Time is counted from here, so the wait before play() is not turned into steps.
  last_frame_ms_ = emscripten_get_now();
}

void WebRunner::frame(void* self) { static_cast<WebRunner*>(self)->step_and_draw(); }

void WebRunner::step_and_draw() {
  int due = 0;
  if (playing_) {
    const double now = emscripten_get_now();
    // Milliseconds become seconds: frames 16 ms apart advance the clock by 0.016. The result may
    // be 0, and then no step is due.
    due = clock_.advance((now - last_frame_ms_) / 1000.0);
    last_frame_ms_ = now;
    steps_.run_frames(static_cast<std::uint64_t>(due));
  }
  const bool resized = canvas_->width() != drawn_width_ || canvas_->height() != drawn_height_;
  // A frame with nothing new is not drawn: the canvas keeps showing the last one.
  if (!drawing_ || (due == 0 && !resized && frames_drawn_ > 0)) return;
  drawn_width_ = canvas_->width();
  drawn_height_ = canvas_->height();
  drawing_->draw(world_, options_.advert, drawn_width_, drawn_height_);
  // The count goes on after a lost context, so the page is not told of a first frame again.
  if (++frames_drawn_ == 1) page_events::first_frame_drawn();
}

EM_BOOL WebRunner::on_context_lost(int, const void*, void* self) {
  auto& runner = *static_cast<WebRunner*>(self);
  engine::log("WebGL context lost; drawing waits for the browser to give it back");
  // With drawing_ null, step_and_draw() still runs the steps that are due but returns before
  // drawing.
  runner.drawing_.reset();
  return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL WebRunner::on_context_restored(int, const void*, void* self) {
  auto& runner = *static_cast<WebRunner*>(self);
  std::string error;
  runner.drawing_ = FrameDrawing::create(runner.options_.font_path, error);
  if (!runner.drawing_) {
    engine::warn("WebGL context back but the renderer cannot start: " + error);
    return EM_TRUE;
  }
  // The canvas is at least 1 pixel wide, so 0 never matches and the next frame counts as resized.
  runner.drawn_width_ = 0;  // draw the next frame whatever it holds
  engine::log("WebGL context back; drawing again");
  return EM_TRUE;
}

}  // namespace platform
