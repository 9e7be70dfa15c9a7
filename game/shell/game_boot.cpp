/*
 * Registers the managers' statics before resetting them, then installs the scene catalog, which
 * has to be in place before the start scene loads.
 */
#include "game/shell/game_boot.h"

#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/game_statics.h"
#include "game/shell/scene_list.h"

namespace game {

bool boot_game(engine::World& world, const BootOptions& options, std::string& error) {
  (void)error;
  register_game_statics();
  engine::StaticState::reset_all();
  world.set_scene_catalog(scene_list());
  world.load_scene_now(options.start_scene);
  return true;
}

}  // namespace game
