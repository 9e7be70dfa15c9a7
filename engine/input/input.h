#pragma once
// The player's input as the platform reports it: the primary pointer (mouse or first finger)
// in screen pixels from the bottom-left corner, button clicks by object name (scripted input),
// and key presses by name. The UI event system consumes the queued events at the start of a
// frame; keys pressed are readable during that frame.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/world_system.h"

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Click };
  Kind kind = Kind::Move;
  glm::vec2 position{0.0f};  // pixels; unused for Click
  std::string target;        // object name, Click only
};

class Input : public WorldSystem {
 public:
  Input(float screen_width = 1280.0f, float screen_height = 720.0f);

  float screen_width() const { return screen_width_; }
  float screen_height() const { return screen_height_; }
  void set_screen_size(float width, float height);

  // Called by the platform (or the input script) between frames.
  void pointer_down(glm::vec2 position);
  void pointer_move(glm::vec2 position);
  void pointer_up();
  void click(std::string object_name);
  void key(std::string name);
  // Keys held by the platform this frame (steering keys), separate from one-shot presses.
  void set_key_held(std::string_view name, bool held);

  bool pointer_is_down() const { return pointer_down_; }
  glm::vec2 pointer_position() const { return pointer_position_; }
  // Events queued since the last frame; the UI event system takes them.
  std::vector<PointerEvent> take_pointer_events();
  bool key_pressed(std::string_view name) const;
  bool key_held(std::string_view name) const;

  void frame_begin(World& world) override;

 private:
  float screen_width_;
  float screen_height_;
  bool pointer_down_ = false;
  glm::vec2 pointer_position_{0.0f};
  std::vector<PointerEvent> pending_;
  std::vector<std::string> queued_keys_;
  std::vector<std::string> keys_this_frame_;
  std::vector<std::string> keys_held_;
};

}  // namespace engine
