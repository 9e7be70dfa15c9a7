#pragma once
// A player made of code: five times a second, before a frame, it looks at the world and answers
// through the same input a person uses, never touching the game's state. On the main screen it
// opens its mode's menu and presses PLAY; in a stage it closes each tutorial with OK, holds the
// pad and slides it to steer the soldier (lane_choice.h), and taps the grenade button when a
// throw is worth it (grenade_choice.h); on the player-down menu it presses continue while the
// run has one, else quits. After a run or a game over the main screen starts the same mode
// again. Menu buttons are pressed as a player would, a moment after they appear.
#include <map>
#include <string>

#include "app/autoplay/autoplay_mode.h"
#include "app/autoplay/battlefield_view.h"
#include "app/autoplay/run_progress.h"
#include "engine/object_id.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app::autoplay {

class AutoplayBot {
 public:
  AutoplayBot(engine::World& world, engine::Input& input, Mode mode);

  void before_step();

 private:
  void on_main_screen();
  void in_a_stage();
  void answers_menus();
  // Keeps the finger on the pad while the soldier can move, and slides it where it should be.
  void holds_and_steers(const BattlefieldView& view);
  // A menu's button is clicked once, a player's reaction time after it can be; the grenade
  // button as soon as it can be, as often as it fills.
  enum class MenuPress { Once, AtOnce };
  bool presses_when_ready(const std::string& name, MenuPress press);
  int arcade_coins_shown() const;

  engine::World& world_;
  engine::Input& input_;
  Mode mode_;
  RunProgress progress_;
  std::map<std::string, double> ready_since_;  // button name -> run time it began to react
  double quiet_until_ = 0.0;                   // no menu press before this run time
  engine::ObjectId last_menu_press_;           // the button of the last menu press
  double next_look_ = 0.0;                     // run time of its next look
};

}  // namespace app::autoplay
