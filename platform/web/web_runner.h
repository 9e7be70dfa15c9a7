#pragma once
// Runs a booted world in the page, on the browser's animation frames: the game advances in
// the same fixed steps as on the desktop as real time passes (at most five per frame, so a
// stall or a hidden page pauses the game rather than jumping it ahead), and a frame that has
// new steps is drawn on the canvas: the scene, the UI over it, an advert card while one is up.
//
// The page holds the first steps back until the player taps its start cover (play()), so
// the game and its sound begin together; until then the first frame stands under the cover.
// The page hears when the first frame is drawn (page_events.h).
//
// WebGL contexts can be lost (a phone reclaiming its GPU); the renderers are made again when
// the browser gives the context back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <emscripten/html5.h>

#include "engine/input/input_script.h"
#include "platform/common/fixed_step_clock.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/gles/frame_drawing.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_input.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace platform {

class AdvertCard;

struct WebRunOptions {
  double steps_per_second = 60.0;
  std::optional<engine::InputScript> script;
  // The installed advert service, drawn over the game while its card is up; may be null.
  AdvertCard* advert = nullptr;
  // The TrueType file of labels in the page's file system.
  std::string font_path;
};

class WebRunner {
 public:
  // Opens the canvas and draws from the next animation frame on; nullptr with the reason
  // when the browser cannot draw. The world and input must outlive the runner.
  static std::unique_ptr<WebRunner> start(engine::World& world, engine::Input& input, WebRunOptions options,
                                          std::string& error);
  ~WebRunner();
  WebRunner(const WebRunner&) = delete;
  WebRunner& operator=(const WebRunner&) = delete;

  // Lets the game step from now on (the start cover was tapped); again is harmless.
  void play();
  bool playing() const { return playing_; }
  // Frames drawn so far, for frame rate figures.
  std::uint64_t frames_drawn() const { return frames_drawn_; }

 private:
  WebRunner(engine::World& world, engine::Input& input, WebRunOptions options, std::unique_ptr<WebCanvas> canvas,
            std::unique_ptr<FrameDrawing> drawing);
  static void frame(void* self);
  static EM_BOOL on_context_lost(int type, const void* reserved, void* self);
  static EM_BOOL on_context_restored(int type, const void* reserved, void* self);
  void step_and_draw();

  engine::World& world_;
  WebRunOptions options_;
  std::unique_ptr<WebCanvas> canvas_;
  std::unique_ptr<FrameDrawing> drawing_;  // null while the context is lost
  WebInput input_;
  FixedStepRunner steps_;
  FixedStepClock clock_;
  bool playing_ = false;
  double last_frame_ms_ = 0.0;
  int drawn_width_ = 0;
  int drawn_height_ = 0;
  std::uint64_t frames_drawn_ = 0;
};

}  // namespace platform
