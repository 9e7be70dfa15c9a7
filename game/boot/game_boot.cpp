/*
 * Works in a fixed order: refuse bad requests, reset the statics, find or add the store, check the
 * resources, then restore settings, fill the catalog and load. The catalog doubles as the mark of
 * a booted world, since it is filled only once the checks have passed. A refusal over broken files
 * therefore leaves it empty, and a later call finds the store already in the world.
 */
#include "game/boot/game_boot.h"

#include <memory>
#include <vector>

#include "engine/resources/resource_check.h"
#include "engine/resources/resource_store.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "game/boot/game_statics.h"
#include "game/boot/scene_list.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/shell/comfort_settings.h"

namespace game {

bool boot_game(engine::World& world, const BootOptions& options, std::string& error) {
  if (options.start_scene < 0 || options.start_scene >= kSceneCount) {
    error =
        "there is no scene " + std::to_string(options.start_scene) + " (0 to " + std::to_string(kSceneCount - 1) + ")";
    return false;
  }
  if (!world.scene_catalog().empty()) {
    error = "the world is already booted";
    return false;
  }
  register_game_statics();
  // Comes after registration so the reset covers the game's statics, and before the load so it
  // wipes nothing the start scene sets.
  engine::StaticState::reset_all();

  engine::ResourceStore* store = world.system<engine::ResourceStore>();
  if (!store) {
    if (options.resource_root.empty()) {
      error = "no resource folder to load the game from";
      return false;
    }
    auto added = std::make_unique<engine::ResourceStore>(options.resource_root, world, game_components());
    // Taken before the move empties added; from then on the world owns the store.
    store = added.get();
    world.add_system(std::move(added));
  }
  // The first load builds the persistent objects and the start scene: they are read once.
  const std::vector<std::string> problems =
      engine::check_resources(*store, {kPersistentScenePath, scene_path(options.start_scene)});
  if (!problems.empty()) {
    // Two problems under /res give "2 broken resource files under /res:", then one indented line
    // for each.
    error = std::to_string(problems.size()) + " broken resource file" + (problems.size() == 1 ? "" : "s") + " under " +
            store->root().string() + ":";
    for (const std::string& problem : problems) error += "\n  " + problem;
    return false;
  }

  restore_comfort_settings(world);
  // The catalog's loaders keep a reference to this store, so it must stay in the world as long as
  // they can run.
  world.set_scene_catalog(scene_list(*store));
  // As if chosen on the main screen: an arcade stage begins a new arcade run.
  if (options.start_scene >= 1 && options.start_scene <= 4) Tarvo_GameManager::PlaysArcadeFirstRun();
  world.load_scene_now(options.start_scene);
  return true;
}

}  // namespace game
