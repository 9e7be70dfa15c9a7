/*
 * Feeds hand-built SDL events to DesktopInput and checks what arrives in the engine::Input it was
 * constructed with. Pointer events are read back as a queue, while key state is read after
 * frame_begin, which has to follow the events under test. Requests meant for the window itself
 * come back as the WindowAction that handle returns.
 */
#include "platform/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/world.h"

namespace {

// Positions are fractions of the window, with y counted from the top as SDL does. All fingers
// share one touchId, so only fingerId tells them apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 7;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// The event's own size fields stay zero, so the resize test gets its 1024 by 500 from the
// arguments to handle.
SDL_Event window_event(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

// The events the input system queued, in order, as text ("down 200,150", "up", ...).
std::vector<std::string> pointer_log(engine::Input& input) {
  std::vector<std::string> log;
  for (const engine::PointerEvent& event : input.take_pointer_events()) {
    // The casts drop fractions, so expected positions are chosen to come out as whole pixels.
    const std::string where =
        std::to_string(static_cast<int>(event.position.x)) + "," + std::to_string(static_cast<int>(event.position.y));
    switch (event.kind) {
      case engine::PointerEvent::Kind::Down:
        log.push_back("down " + where);
        break;
      case engine::PointerEvent::Kind::Move:
        log.push_back("move " + where);
        break;
      case engine::PointerEvent::Kind::Up:
        // Releases and clicks are logged without a position, so tests check only their place in
        // the order.
        log.push_back("up");
        break;
      case engine::PointerEvent::Kind::Click:
        log.push_back("click");
        break;
    }
  }
  return log;
}

TEST(DesktopInputTest, FirstFingerIsThePrimaryPointerInPixelsFromTheBottomLeft) {
  engine::Input input(800, 600);
  platform::DesktopInput events(input);
  // Lands at x = 0.25 * 800 = 200 and y = (1 - 0.25) * 600 = 450, because the engine counts y from
  // the bottom.
  events.handle(finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), 800, 600);
  events.handle(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), 800, 600);  // a second finger: ignored
  events.handle(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), 800, 600);
  events.handle(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), 800, 600);
  EXPECT_TRUE(input.pointer_is_down());
  // Lifting the ignored finger must not release the pointer that the first finger still holds.
  events.handle(finger(SDL_FINGERUP, 2, 0.8f, 0.8f), 800, 600);
  EXPECT_TRUE(input.pointer_is_down());
  events.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), 800, 600);
  EXPECT_FALSE(input.pointer_is_down());
  // Once the first finger is up, the next finger down is the primary one.
  events.handle(finger(SDL_FINGERDOWN, 2, 1.0f, 0.0f), 800, 600);
  // Comparing the whole list also proves that the second finger's earlier down, motion and up
  // queued nothing.
  EXPECT_EQ(pointer_log(input), (std::vector<std::string>{"down 200,450", "move 400,300", "up", "down 800,600"}));
}

TEST(DesktopInputTest, KeysArePressesByNameAndSteeringKeysAreHeld) {
  engine::Input input;
  engine::World world;
  platform::DesktopInput events(input);
  EXPECT_EQ(events.handle(key(SDL_KEYDOWN, SDLK_LEFT), 1280, 720), platform::WindowAction::None);
  events.handle(key(SDL_KEYDOWN, SDLK_LEFT, true), 1280, 720);  // auto-repeat: not a new press
  events.handle(key(SDL_KEYDOWN, SDLK_d), 1280, 720);
  events.handle(key(SDL_KEYDOWN, SDLK_q), 1280, 720);  // a key the game does not use
  // F3 and F11 do two things: they return an action for the window and still count as key presses.
  // Escape returns None and is only a press.
  EXPECT_EQ(events.handle(key(SDL_KEYDOWN, SDLK_F3), 1280, 720), platform::WindowAction::ToggleOverlay);
  EXPECT_EQ(events.handle(key(SDL_KEYDOWN, SDLK_F11), 1280, 720), platform::WindowAction::ToggleFullscreen);
  EXPECT_EQ(events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE), 1280, 720), platform::WindowAction::None);
  events.handle(key(SDL_KEYUP, SDLK_d), 1280, 720);
  // D went down and up before this call, yet it must still count as pressed, or a quick tap
  // between two frames would be lost.
  input.frame_begin(world);

  for (const char* name : {"Left", "D", "F3", "F11", "Escape"}) EXPECT_TRUE(input.key_pressed(name)) << name;
  EXPECT_FALSE(input.key_pressed("Q"));
  EXPECT_TRUE(input.key_held("Left"));
  EXPECT_FALSE(input.key_held("D"));
  // Escape never got a key-up here, so this shows that a press alone does not make it a held key.
  EXPECT_FALSE(input.key_held("Escape"));
}

TEST(DesktopInputTest, LosingFocusPausesAndReleasesHeldKeysAndAResizeSetsTheScreenSize) {
  engine::Input input;
  engine::World world;
  platform::DesktopInput events(input);
  events.handle(key(SDL_KEYDOWN, SDLK_RIGHT), 1280, 720);
  // No key-up for Right is ever sent, so its release below can only come from losing focus.
  events.handle(window_event(SDL_WINDOWEVENT_FOCUS_LOST), 1280, 720);
  events.handle(window_event(SDL_WINDOWEVENT_SIZE_CHANGED), 1024, 500);
  input.frame_begin(world);
  EXPECT_TRUE(input.key_pressed("FocusLost"));
  EXPECT_FALSE(input.key_held("Right"));
  EXPECT_EQ(input.screen_width(), 1024.0f);
  EXPECT_EQ(input.screen_height(), 500.0f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(events.handle(quit, 1024, 500), platform::WindowAction::Quit);
}

// Scripts may name exactly the keys the window reports.
TEST(DesktopInputTest, EveryKeyNameAScriptMayUseIsOneTheWindowReports) {
  engine::Input input;
  engine::World world;
  platform::DesktopInput events(input);
  // A name added to kKeyNames needs its event sent in this test, or the final loop fails.
  // FocusLost comes from a window event, not a key code.
  for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_d, SDLK_F3, SDLK_F11}) {
    events.handle(key(SDL_KEYDOWN, code), 1280, 720);
  }
  events.handle(window_event(SDL_WINDOWEVENT_FOCUS_LOST), 1280, 720);
  input.frame_begin(world);
  for (std::string_view name : engine::kKeyNames) EXPECT_TRUE(input.key_pressed(name)) << name;
}

}  // namespace
