#pragma once
// The page's canvas ("#canvas") with a WebGL2 context, which runs the OpenGL ES 3.0 renderers.
// Its drawing buffer is its CSS size times the device pixel ratio, so the game draws at the
// screen's own resolution; fit() redoes that after a resize or a turn of the phone.
#include <memory>
#include <string>

#include <emscripten/html5_webgl.h>

namespace platform {

class WebCanvas {
 public:
  static constexpr const char* kSelector = "#canvas";

  // nullptr with the reason when the browser has no WebGL2.
  static std::unique_ptr<WebCanvas> open(std::string& error);
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;
  ~WebCanvas();

  // Sizes the drawing buffer to the canvas's CSS size at the device pixel ratio; true when
  // the size changed.
  bool fit();
  // The drawing buffer in device pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // The canvas in CSS pixels, which is what touch and mouse positions are measured in.
  double css_width() const { return css_width_; }
  double css_height() const { return css_height_; }

 private:
  explicit WebCanvas(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context_(context) {}

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  int width_ = 0;
  int height_ = 0;
  double css_width_ = 0.0;
  double css_height_ = 0.0;
};

}  // namespace platform
