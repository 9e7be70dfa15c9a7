#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Input::Input(float screen_width, float screen_height) : screen_width_(screen_width), screen_height_(screen_height) {}

void Input::set_screen_size(float width, float height) {
  screen_width_ = std::max(1.0f, width);
  screen_height_ = std::max(1.0f, height);
}

void Input::pointer_down(glm::vec2 position) {
  pointer_down_ = true;
  pointer_position_ = position;
  pending_.push_back({PointerEvent::Kind::Down, position, {}});
}

void Input::pointer_move(glm::vec2 position) {
  pointer_position_ = position;
  pending_.push_back({PointerEvent::Kind::Move, position, {}});
}

void Input::pointer_up() {
  pointer_down_ = false;
  pending_.push_back({PointerEvent::Kind::Up, pointer_position_, {}});
}

void Input::click(std::string object_name) {
  pending_.push_back({PointerEvent::Kind::Click, pointer_position_, std::move(object_name)});
}

void Input::key(std::string name) { queued_keys_.push_back(std::move(name)); }

void Input::set_key_held(std::string_view name, bool held) {
  auto it = std::find(keys_held_.begin(), keys_held_.end(), name);
  if (held && it == keys_held_.end()) keys_held_.emplace_back(name);
  if (!held && it != keys_held_.end()) keys_held_.erase(it);
}

std::vector<PointerEvent> Input::take_pointer_events() {
  std::vector<PointerEvent> events = std::move(pending_);
  pending_.clear();
  return events;
}

bool Input::key_pressed(std::string_view name) const {
  return std::find(keys_this_frame_.begin(), keys_this_frame_.end(), name) != keys_this_frame_.end();
}

bool Input::key_held(std::string_view name) const {
  return std::find(keys_held_.begin(), keys_held_.end(), name) != keys_held_.end();
}

void Input::frame_begin(World&) {
  keys_this_frame_ = std::move(queued_keys_);
  queued_keys_.clear();
}

}  // namespace engine
