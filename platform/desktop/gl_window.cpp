#include "platform/desktop/gl_window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/desktop/window_icon.h"

namespace platform {

namespace {

bool invisible_driver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool environment_set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Keeps every library loaded so far (the GL driver, and what SDL opened for the window) until
// the process ends. Drivers unloaded when a window closes leave their allocations unreachable,
// which leak checkers then blame on us; a later window also opens faster.
void pin_loaded_libraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

// Read by the leak checker of sanitizer builds, never called by us: the desktop message bus
// library, which SDL opens for the window, keeps a buffer it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, WindowError& error) {
  const bool driver_chosen = environment_set("SDL_VIDEODRIVER");
  const bool display_known = environment_set("DISPLAY") || environment_set("WAYLAND_DISPLAY");
  const char* const no_display = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)";
  // Decided before SDL starts, which would otherwise probe for a display and complain about it.
  if (!driver_chosen && !display_known) {
    if (options.needs_display) {
      error = {true, no_display};
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  // No EGL hint: on X11, SDL makes the ES context through GLX, whose frames reach the X server
  // through shared memory where EGL's go through the X socket (several milliseconds of the main
  // thread and of the server per frame under a software driver). SDL itself turns to EGL when
  // GLX cannot make an ES 3.0 context, and Wayland and the offscreen driver always use EGL;
  // SDL_VIDEO_X11_FORCE_EGL=1 in the environment asks for EGL on X11 too.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = {false, std::string("cannot start the video system: ") + SDL_GetError()};
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (options.needs_display && !driver_chosen && invisible_driver(driver ? driver : "")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = {true, no_display};
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window) {
    error = {false, std::string("cannot open a window: ") + SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!options.icon_file.empty()) set_window_icon(window, options.icon_file);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = {false, std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError()};
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  pin_loaded_libraries();
  // Some drivers (offscreen) have no vsync; the frame loop paces itself regardless.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int GlWindow::height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

bool GlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GlWindow::set_fullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::present() { SDL_GL_SwapWindow(window_); }

std::string GlWindow::driver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

}  // namespace platform
