#pragma once
// A short buzz of the player's device, where it has a motor: a phone, or a game controller
// that rumbles. Asking is always safe; a device without one does nothing. The game does not
// wait for it.
namespace engine {

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void buzz(int milliseconds) = 0;
};

}  // namespace engine
