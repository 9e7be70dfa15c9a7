#pragma once
// The player's input as the platform reports it: the primary pointer (mouse or first finger)
// in screen pixels from the bottom-left corner, button clicks by object name (scripted input),
// and key presses by name. The UI event system consumes the queued events at the start of a
// frame; keys pressed are readable during that frame.
//
// Every event passes through give(), which also shows it to the listener (a run recording).
// Events given while a frame runs (by something stepping inside the game) take effect once the
// frame is done, exactly as if they had arrived between frames, so a recording that replays
// them before the next frame sees the same game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_event.h"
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
  void set_screen_size(float width, float height) { give({InputEvent::Kind::ScreenSize, {width, height}, {}}); }

  // Called by the platform, the input script or a replay, between frames or during one.
  void give(InputEvent event);
  void pointer_down(glm::vec2 position) { give({InputEvent::Kind::Down, position, {}}); }
  void pointer_move(glm::vec2 position) { give({InputEvent::Kind::Move, position, {}}); }
  void pointer_up() { give({InputEvent::Kind::Up, {}, {}}); }
  void click(std::string object_name) { give({InputEvent::Kind::Click, {}, std::move(object_name)}); }
  void key(std::string name) { give({InputEvent::Kind::Key, {}, std::move(name)}); }
  // Sees each event as it takes effect (after the clamping of a screen size).
  void set_listener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }
  // Keys held by the platform this frame (steering keys), separate from one-shot presses.
  void set_key_held(std::string_view name, bool held);

  bool pointer_is_down() const { return pointer_down_; }
  glm::vec2 pointer_position() const { return pointer_position_; }
  // Events queued since the last frame; the UI event system takes them.
  std::vector<PointerEvent> take_pointer_events();
  bool key_pressed(std::string_view name) const;
  bool key_held(std::string_view name) const;

  void frame_begin(World& world) override;
  void frame_end(World& world) override;

 private:
  void take_effect(InputEvent event);

  float screen_width_;
  float screen_height_;
  bool pointer_down_ = false;
  glm::vec2 pointer_position_{0.0f};
  std::vector<PointerEvent> pending_;
  std::vector<std::string> queued_keys_;
  std::vector<std::string> keys_this_frame_;
  std::vector<std::string> keys_held_;
  std::function<void(const InputEvent&)> listener_;
  bool frame_running_ = false;
  std::vector<InputEvent> given_in_frame_;
};

}  // namespace engine
