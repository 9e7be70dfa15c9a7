/*
 * Calls register_statics() on each game class that keeps static values, which puts them within
 * reach of StaticState::reset_all(). Callers register first and reset second, as boot_game does. A
 * class left out would carry its values from one run into the next.
 */
#include "game/boot/game_statics.h"

#include "game/enemies/Boss_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/Guns_Behaviour.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Game_Manager.h"
#include "game/shell/MainScreen_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

// boot_game calls this at each boot, so a process that boots several worlds runs it several times;
// the template fuzzer runs it once per process.
void register_game_statics() {
  // One line per class with statics, grouped by folder.
  Boss_Behaviour::register_statics();
  FortressStage_Manager::register_statics();
  Guns_Behaviour::register_statics();
  HitsCounter_Counter::register_statics();
  Player01Behaviour::register_statics();
  Player_Manager::register_statics();
  // Not a component in game_components(), yet its statics need the same reset.
  WP_Manager::register_statics();
  AUD_Manager::register_statics();
  RS_Manager::register_statics();
  Advertisements_Manager::register_statics();
  Analytics_Manager::register_statics();
  Game_Manager::register_statics();
  MainScreen_Manager::register_statics();
  Tarvo_GameManager::register_statics();
  ST_Manager::register_statics();
  ScreenController_Manager::register_statics();
  UI_Manager::register_statics();
}

}  // namespace game
