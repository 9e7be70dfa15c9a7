/*
 * Turns input events into pointer state, held keys and two queues, one of pointer events and one
 * of key presses. An event takes effect at once between frames; between frame_begin and frame_end
 * it waits in given_in_frame_, so what the game reads stays fixed for the whole frame. Queued
 * presses become readable at the next frame_begin and last for that one frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

Input::Input(float screen_width, float screen_height) : screen_width_(screen_width), screen_height_(screen_height) {}

void Input::give(InputEvent event) {
  if (frame_running_) {
    given_in_frame_.push_back(std::move(event));
    return;
  }
  take_effect(std::move(event));
}

void Input::take_effect(InputEvent event) {
  switch (event.kind) {
    case InputEvent::Kind::Down:
      pointer_down_ = true;
      pointer_position_ = event.position;
      pending_.push_back({PointerEvent::Kind::Down, event.position, {}});
      break;
    case InputEvent::Kind::Move:
      pointer_position_ = event.position;
      pending_.push_back({PointerEvent::Kind::Move, event.position, {}});
      break;
    case InputEvent::Kind::Up:
      pointer_down_ = false;
      // A release carries no position of its own, so it is queued at the pointer's last known one.
      pending_.push_back({PointerEvent::Kind::Up, pointer_position_, {}});
      break;
    case InputEvent::Kind::Click:
      pending_.push_back({PointerEvent::Kind::Click, pointer_position_, event.name});
      break;
    case InputEvent::Kind::Key:
      queued_keys_.push_back(event.name);
      break;
    case InputEvent::Kind::Hold:
    case InputEvent::Kind::Release: {
      const auto held = std::find(keys_held_.begin(), keys_held_.end(), event.name);
      // A key is listed at most once, so a single release is enough to clear it however often it
      // was held.
      if (event.kind == InputEvent::Kind::Hold && held == keys_held_.end()) keys_held_.push_back(event.name);
      if (event.kind == InputEvent::Kind::Release && held != keys_held_.end()) keys_held_.erase(held);
      break;
    }
    case InputEvent::Kind::ScreenSize:
      // Each side is at least one pixel: 0 by 720 becomes 1 by 720. The event itself is changed,
      // so the listener sees the size in effect.
      event.position = glm::max(event.position, glm::vec2(1.0f));
      screen_width_ = event.position.x;
      screen_height_ = event.position.y;
      break;
  }
  if (listener_) listener_(event);
}

void Input::set_key_held(std::string_view name, bool held) {
  // Repeating the state already in effect stops here and never reaches the listener.
  if (key_held(name) == held) return;
  give({held ? InputEvent::Kind::Hold : InputEvent::Kind::Release, {}, std::string(name)});
}

std::vector<PointerEvent> Input::take_pointer_events() {
  std::vector<PointerEvent> events = std::move(pending_);
  // A moved-from vector has no guaranteed contents, so it is cleared before it is used again.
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
  frame_running_ = true;
}

void Input::frame_end(World&) {
  // The flag drops and the list is moved out before the loop, so an event given by the listener
  // meanwhile takes effect directly and cannot disturb the vector being walked.
  frame_running_ = false;
  std::vector<InputEvent> given = std::move(given_in_frame_);
  given_in_frame_.clear();
  for (InputEvent& event : given) take_effect(std::move(event));
}

}  // namespace engine
