#include "app/autoplay/autoplay_bot.h"

#include <algorithm>

#include "app/autoplay/grenade_choice.h"
#include "app/autoplay/lane_choice.h"
#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/text/decimal_number.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/player/Player_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"

namespace app::autoplay {

namespace {

constexpr double kMenuReactionSeconds = 0.6;
constexpr double kAfterMenuPressSeconds = 1.0;
// How often it looks at the screen and moves the finger: five times a second, as a quick player.
constexpr double kLookEverySeconds = 0.2;
constexpr int kMostCoinsRead = 1000000;

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world, engine::Input& input, Mode mode)
    : world_(world), input_(input), mode_(mode) {}

void AutoplayBot::before_step() {
  progress_.look(world_);
  // A player takes in the screen and moves the finger a few times a second, not every frame.
  const double now = world_.time().unscaled_time;
  if (now < next_look_) return;
  next_look_ = now + kLookEverySeconds;
  if (world_.active_scene_index() == 0) {
    on_main_screen();
  } else {
    in_a_stage();
  }
}

void AutoplayBot::on_main_screen() {
  if (input_.pointer_is_down()) input_.pointer_up();
  const bool arcade = mode_ == Mode::Arcade;
  if (presses_when_ready(arcade ? "ArcadePlayButton" : "FortressPlayButton", MenuPress::Once)) return;
  presses_when_ready(arcade ? "ArcadeMenuButton" : "FortressMenuButton", MenuPress::Once);
}

void AutoplayBot::in_a_stage() {
  answers_menus();
  const BattlefieldView view = look_at(world_);
  holds_and_steers(view);
  if (game::Player_Manager::GrenadeIsEnabled && worth_a_grenade(view))
    presses_when_ready("GrenadeButton", MenuPress::AtOnce);
}

void AutoplayBot::answers_menus() {
  if (presses_when_ready("Ok_Button", MenuPress::Once)) return;
  // The new-record panel (retry or quit): back to the main screen, which plays the mode again.
  if (world_.find("RetryButton")) {
    presses_when_ready("QuitButton", MenuPress::Once);
    return;
  }
  if (!world_.find_with_tag("PlayerDownMenu")) return;
  // The arcade menu shows the coins a continue costs; the fortress's one continue is the game's
  // to refuse.
  const bool fortress = world_.active_scene_index() == game::Tarvo_GameManager::FortressStageIndex;
  const bool can_continue = fortress || arcade_coins_shown() > 0;
  if (!can_continue) {
    presses_when_ready("QuitButton", MenuPress::Once);
  } else if (presses_when_ready("ContinueButton", MenuPress::Once)) {
    progress_.continued();
  }
}

void AutoplayBot::holds_and_steers(const BattlefieldView& view) {
  using game::ScreenController_Manager;
  const bool wants_the_pad = game::ST_Manager::Player01IsOnStage && game::ST_Manager::StageIsRunning &&
                             ScreenController_Manager::_buttonIsAvailable && world_.time_scale() > 0.0f;
  if (!wants_the_pad) {
    if (input_.pointer_is_down()) input_.pointer_up();
    return;
  }
  const glm::vec2 screen(input_.screen_width(), input_.screen_height());
  if (!input_.pointer_is_down()) {
    const engine::SceneObject* pad = world_.resolve(ScreenController_Manager::PAD);
    if (pad) input_.pointer_down(engine::resolve_frame(*pad).screen_rect().center());
    return;
  }
  // Held but not taken (the boss's arrival releases the pad under the finger): lift the finger
  // and press again at the next look.
  if (!ScreenController_Manager::_buttonIsPressed) {
    input_.pointer_up();
    return;
  }
  if (!view.soldier_on_stage) return;
  const float lane = choose_lane(view, view.soldier.z);
  const float x = std::clamp(pad_fraction_for_lane(lane), 0.0f, 1.0f) * screen.x;
  input_.pointer_move({x, input_.pointer_position().y});
}

bool AutoplayBot::presses_when_ready(const std::string& name, MenuPress press) {
  const double now = world_.time().unscaled_time;
  const engine::SceneObject* object = world_.find(name);
  const auto* button = object ? object->get<engine::Button>() : nullptr;
  // A menu's button stays pressable while the menu fades out: one press each is enough.
  const bool pressed_before = press == MenuPress::Once && object && object->id() == last_menu_press_;
  if (!button || !button->reacts() || pressed_before) {
    ready_since_.erase(name);
    return false;
  }
  const auto [ready, first_seen] = ready_since_.emplace(name, now);
  (void)first_seen;
  if (press == MenuPress::Once && (now - ready->second < kMenuReactionSeconds || now < quiet_until_)) return false;
  input_.click(name);
  ready_since_.erase(ready);
  if (press == MenuPress::Once) {
    last_menu_press_ = object->id();
    quiet_until_ = now + kAfterMenuPressSeconds;
  }
  return true;
}

int AutoplayBot::arcade_coins_shown() const {
  const engine::SceneObject* label = world_.find("ArcadeCoins_UI");
  const auto* text = label ? label->get<engine::Text>() : nullptr;
  if (!text) return 0;
  return static_cast<int>(engine::parse_whole_number(text->text, 0, kMostCoinsRead).value_or(0));
}

}  // namespace app::autoplay
