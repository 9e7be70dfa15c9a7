#pragma once
// One piece of the player's input as it enters the engine, whoever produced it: the window, a
// scripted input file, a replayed recording or a bot. Input hands each one to its listener, so a
// recording sees every event the game sees.
#include <string>

#include <glm/vec2.hpp>

namespace engine {

struct InputEvent {
  // Key: a press; Hold and Release: a key held down and let go (the steering keys).
  enum class Kind { Down, Move, Up, Click, Key, Hold, Release, ScreenSize };
  Kind kind = Kind::Up;
  glm::vec2 position{0.0f};  // pixels from the bottom-left (Down, Move); the screen's size (ScreenSize)
  std::string name;          // the button's object (Click), the key (Key, Hold, Release)
};

}  // namespace engine
