// Game controllers: the finger they put on the touch pad, and a controller played through SDL's
// virtual joystick (plugging in, the stick and d-pad on stage 1's real pad, the grenade and
// start buttons, rumble, unplugging).
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/scene_object.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/gamepad_finger.h"
#include "platform/desktop/gamepads.h"

namespace {

using platform::FingerStep;
using platform::GamepadFinger;
using Kind = FingerStep::Kind;

constexpr float kWidth = 1000.0f;
constexpr glm::vec2 kPad{500.0f, 100.0f};

std::vector<Kind> kinds(const std::vector<FingerStep>& steps) {
  std::vector<Kind> out;
  for (const FingerStep& step : steps) out.push_back(step.kind);
  return out;
}

TEST(GamepadFingerTest, APushPressesThePadWhereItRestsThenSlidesAtTheSpeedOfThePush) {
  GamepadFinger finger;
  EXPECT_TRUE(finger.update(0.0f, false, 0.1, kPad, kWidth).empty());  // nothing pushed: no finger

  const std::vector<FingerStep> press = finger.update(1.0f, false, 0.5, kPad, kWidth);
  ASSERT_EQ(kinds(press), (std::vector<Kind>{Kind::Down, Kind::Move}));
  EXPECT_EQ(press[0].pixels, kPad);
  EXPECT_FLOAT_EQ(press[1].pixels.x, 500.0f + 0.5f * GamepadFinger::kScreensPerSecond * kWidth);
  EXPECT_FLOAT_EQ(press[1].pixels.y, kPad.y);

  const std::vector<FingerStep> back = finger.update(-0.5f, false, 0.5, kPad, kWidth);  // half a push left
  ASSERT_EQ(kinds(back), (std::vector<Kind>{Kind::Move}));
  EXPECT_FLOAT_EQ(back[0].pixels.x, 500.0f + 0.25f * GamepadFinger::kScreensPerSecond * kWidth);

  EXPECT_EQ(kinds(finger.update(1.0f, false, 10.0, kPad, kWidth)), (std::vector<Kind>{Kind::Move}));
  EXPECT_TRUE(finger.down());
  EXPECT_EQ(kinds(finger.update(0.0f, false, 0.1, kPad, kWidth)), (std::vector<Kind>{Kind::Up}));
  EXPECT_FALSE(finger.down());
}

TEST(GamepadFingerTest, ANewPressGoesBackToWhereTheFingerLeftOffAndFireAloneHoldsItStill) {
  GamepadFinger finger;
  finger.update(1.0f, false, 100.0, kPad, kWidth);  // far past the right edge: held there
  finger.update(0.0f, false, 0.1, kPad, kWidth);
  const std::vector<FingerStep> hold = finger.update(0.0f, true, 0.1, kPad, kWidth);
  ASSERT_EQ(kinds(hold), (std::vector<Kind>{Kind::Down, Kind::Move}));
  EXPECT_EQ(hold[0].pixels, kPad);            // the press lands on the pad, so the pad takes it
  EXPECT_FLOAT_EQ(hold[1].pixels.x, kWidth);  // and the soldier stays where it was

  // No pad on the screen (a menu, the main screen): the finger lifts and presses nothing.
  EXPECT_EQ(kinds(finger.update(1.0f, true, 0.1, std::nullopt, kWidth)), (std::vector<Kind>{Kind::Up}));
  EXPECT_TRUE(finger.update(1.0f, true, 0.1, std::nullopt, kWidth).empty());
}

// A controller SDL makes in software, with the buttons and sticks of a standard pad.
class VirtualControllerTest : public ::testing::Test {
 protected:
  static int rumble(void* self, Uint16 low, Uint16 high) {
    static_cast<VirtualControllerTest*>(self)->rumbles.push_back({low, high});
    return 0;
  }

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    gamepads = std::make_unique<platform::Gamepads>();
    events = std::make_unique<platform::DesktopInput>(input, gamepads.get(),
                                                      platform::GamepadTargets{"PAD", "GrenadeButton"});
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.name = "Hedgerow test pad";
    pad.userdata = this;
    pad.Rumble = rumble;
    device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    deliver();
    ASSERT_EQ(gamepads->connected(), 1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Game controller connected: Hedgerow test pad"});
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
  }

  void TearDown() override {
    gamepads.reset();
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  // Hands SDL's pending events to the window's input, as the window loop does.
  void deliver() {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) events->handle(event, 1000, 500);
  }
  void button(SDL_GameControllerButton which, bool down) {
    SDL_JoystickSetVirtualButton(joystick, which, down ? 1 : 0);
    deliver();
  }

  CapturedLog log;
  engine::Input input{1000.0f, 500.0f};
  std::unique_ptr<platform::Gamepads> gamepads;
  std::unique_ptr<platform::DesktopInput> events;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
  std::vector<std::pair<Uint16, Uint16>> rumbles;
};

// Stage 1 as the window plays it, past the movement tutorial: the controller plays the pad.
TEST_F(VirtualControllerTest, TheStickHoldsTheRealPadSoTheSoldierSteersAndFiresAndLettingGoStops) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::Input& stage_input = engine::add_standard_systems(world);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  std::string error;
  ASSERT_TRUE(game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
  platform::DesktopInput window(stage_input, gamepads.get(), {"PAD", "GrenadeButton"});
  platform::FixedStepRunner steps(world, stage_input, 60.0);
  engine::InputScriptError parse_error;
  steps.set_script(*engine::parse_input_script("6.0 click Ok_Button\n", parse_error));
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;  // no panel at the first hit
  steps.run_for(7.0);
  ASSERT_TRUE(game::ST_Manager::StageIsRunning);
  const glm::vec2 pad = engine::resolve_frame(*world.find("PAD")).screen_rect().center();
  // Frames of the window loop: the controller's events, its finger, one step of the game.
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      SDL_JoystickUpdate();
      SDL_Event event;
      while (SDL_PollEvent(&event)) window.handle(event, 1280, 720);
      window.frame(1.0 / 60.0, world, 1280);
      steps.run_frames(1);
    }
  };
  const auto bullets = [&world] {
    int count = 0;
    for (const engine::SceneObject* object : world.all_objects()) count += object->tag() == "ShotsPlayer01" ? 1 : 0;
    return count;
  };

  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);  // inside the dead zone
  play(30);
  EXPECT_FALSE(game::ScreenController_Manager::_buttonIsPressed);
  EXPECT_EQ(bullets(), 0);

  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  play(30);
  EXPECT_TRUE(game::ScreenController_Manager::_buttonIsPressed);
  EXPECT_GT(bullets(), 0);
  EXPECT_NEAR(stage_input.pointer_position().x, pad.x + 0.5f * GamepadFinger::kScreensPerSecond * 1280.0f, 2.0f);

  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  play(1);
  EXPECT_FALSE(game::ScreenController_Manager::_buttonIsPressed);

  // The d-pad steers back from where the finger left off; the shoulder button fires standing.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  play(15);
  EXPECT_TRUE(game::ScreenController_Manager::_buttonIsPressed);
  EXPECT_NEAR(stage_input.pointer_position().x, pad.x + 0.25f * GamepadFinger::kScreensPerSecond * 1280.0f, 2.0f);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  const float standing = stage_input.pointer_position().x;
  play(15);
  EXPECT_TRUE(game::ScreenController_Manager::_buttonIsPressed);
  EXPECT_FLOAT_EQ(stage_input.pointer_position().x, standing);
  engine::PlatformServices::reset();
}

TEST_F(VirtualControllerTest, TheSouthButtonThrowsTheGrenadeStartPausesAndABuzzRumblesIt) {
  engine::World world;
  input.take_pointer_events();
  button(SDL_CONTROLLER_BUTTON_A, true);
  button(SDL_CONTROLLER_BUTTON_A, false);
  const std::vector<engine::PointerEvent> clicks = input.take_pointer_events();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].kind, engine::PointerEvent::Kind::Click);
  EXPECT_EQ(clicks[0].target, "GrenadeButton");

  button(SDL_CONTROLLER_BUTTON_START, true);
  input.frame_begin(world);
  EXPECT_TRUE(input.key_pressed("Escape"));

  gamepads->buzz(80);
  EXPECT_EQ(rumbles.size(), 1u);
  EXPECT_GT(rumbles.front().first, 0);

  SDL_JoystickDetachVirtual(device);  // unplugged: closed, and a buzz reaches nothing
  deliver();
  EXPECT_EQ(gamepads->connected(), 0);
  gamepads->buzz(80);
  EXPECT_EQ(rumbles.size(), 1u);
}

}  // namespace
