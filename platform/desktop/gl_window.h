#pragma once
// The game's window: an SDL2 window with an OpenGL ES 3.0 context, vsync on by default.
// Under SDL's offscreen video driver (or Xvfb) the same window renders into an invisible
// surface, which is how screenshots and tests draw without a screen.
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::string title = "Hedgerow";
  std::string icon_file;  // a PNG; none when empty
  int width = 1280;
  int height = 720;
  bool vsync = true;
  // Refuse to run when SDL found no real display and fell back to an invisible driver by
  // itself (it does so when DISPLAY and WAYLAND_DISPLAY are unset). Asking for the offscreen
  // driver explicitly (SDL_VIDEODRIVER=offscreen) is always allowed.
  bool needs_display = true;
};

struct WindowError {
  bool no_display = false;  // nothing to show a window on; the caller offers alternatives
  std::string message;      // one line
};

class GlWindow {
 public:
  // Opens the window, or returns nullptr and says why.
  static std::unique_ptr<GlWindow> open(const WindowOptions& options, WindowError& error);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // The size of the GL drawable in pixels (the viewport).
  int width() const;
  int height() const;
  bool fullscreen() const;
  // Full screen at the desktop's resolution, or back to the window.
  void set_fullscreen(bool fullscreen);
  void toggle_fullscreen() { set_fullscreen(!fullscreen()); }
  // Makes the frame just drawn visible.
  void present();
  // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
  std::string driver() const;

 private:
  GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
};

}  // namespace platform
