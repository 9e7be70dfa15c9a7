#pragma once
// The game's icon on its window (the title bar, the task bar, the window switcher).
#include <string>

struct SDL_Window;

namespace platform {

// Sets the window's icon from a PNG file; false, with a log line naming the file, when it
// cannot be read (the window then keeps the system's icon).
bool set_window_icon(SDL_Window* window, const std::string& png_file);

}  // namespace platform
