#pragma once
// The game's window as the player's settings see it: whether it can switch between a window
// and the full screen at all (a desktop window can; a browser page already fills the screen),
// and which of the two it shows.
namespace engine {

class WindowMode {
 public:
  virtual ~WindowMode() = default;
  virtual bool can_switch() const = 0;
  virtual bool fullscreen() const = 0;
  // Does nothing where the window cannot switch.
  virtual void set_fullscreen(bool fullscreen) = 0;
};

}  // namespace engine
