/*
 * Creates the WebGL2 context, makes it current and keeps the drawing buffer matched to the
 * canvas's size on the page. open() fits the canvas before handing it out, so its sizes are set
 * from the start.
 */
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

namespace platform {

std::unique_ptr<WebCanvas> WebCanvas::open(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;  // WebGL2 is OpenGL ES 3.0
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;  // the software rasterisers of many phones pay per sample
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kSelector, &attributes);
  // Emscripten reports a failure as zero or a negative result code.
  if (context <= 0) {
    error = "this browser cannot draw with WebGL2 (error " + std::to_string(static_cast<int>(context)) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebCanvas> canvas(new WebCanvas(context));
  canvas->fit();
  return canvas;
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

bool WebCanvas::fit() {
  emscripten_get_element_css_size(kSelector, &css_width_, &css_height_);
  const double ratio = emscripten_get_device_pixel_ratio();
  // A canvas 360.5 CSS pixels wide at a ratio of 2 gets 721 device pixels. The minimum of 1 keeps
  // the buffer from being empty when the page gives the canvas no size.
  const int width = std::max(1, static_cast<int>(std::lround(css_width_ * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(css_height_ * ratio)));
  // Setting a canvas's size clears it even when the numbers are the same, so an unchanged size is
  // left alone.
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(kSelector, width_, height_);
  return true;
}

}  // namespace platform
