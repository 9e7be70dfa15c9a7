/*
 * Turns a fixed table of titles and paths into the world's scene catalog. A scene's number is its
 * place in the table, and scene_path(), scene_title() and the catalog all use it, so reordering
 * rows renumbers scenes everywhere. Whichever scene loads first also builds the persistent
 * objects.
 */
#include "game/boot/scene_list.h"

#include <memory>

#include "engine/resources/resource_store.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

namespace {

struct SceneFile {
  const char* title;
  const char* path;
};

constexpr SceneFile kScenes[kSceneCount] = {
    {"MAIN SCREEN", "scenes/MainScreen"},   {"STAGE 1", "scenes/Stage1"}, {"STAGE 2", "scenes/Stage2"},
    {"STAGE 3", "scenes/Stage3"},           {"STAGE 4", "scenes/Stage4"}, {"FORTRESS", "scenes/Fortress"},
    {"STAGE SELECT", "scenes/StageSelect"},
};

// Builds the persistent objects once into the scene being built and keeps them across loads.
void build_persistent_objects(engine::ResourceStore& store, engine::World& world) {
  // Marks where the new objects begin: with 3 before and 8 after, indices 3 to 7 are new. This
  // relies on all_objects() listing new objects last.
  const std::size_t before = world.all_objects().size();
  if (!store.build_scene(kPersistentScenePath, world)) return;
  std::vector<engine::SceneObject*> objects = world.all_objects();
  for (std::size_t i = before; i < objects.size(); ++i) {
    if (!objects[i]->parent()) world.keep_across_loads(*objects[i]);
  }
}

}  // namespace

// An index outside the table gives an empty string.
std::string scene_path(int index) { return index >= 0 && index < kSceneCount ? kScenes[index].path : ""; }

std::string scene_title(int index) { return index >= 0 && index < kSceneCount ? kScenes[index].title : ""; }

engine::SceneCatalog scene_list(engine::ResourceStore& store) {
  // Shared by all the loaders, which keep it alive after this function returns.
  auto persistent_built = std::make_shared<bool>(false);
  engine::SceneCatalog catalog;
  for (const SceneFile& scene : kScenes) {
    std::string path = scene.path;
    catalog.push_back({scene.title, [&store, persistent_built, path](engine::World& world) {
                         // The flag is set before building, so a failed build is not tried again.
                         if (!*persistent_built) {
                           *persistent_built = true;
                           build_persistent_objects(store, world);
                         }
                         store.build_scene(path, world);
                       }});
  }
  return catalog;
}

}  // namespace game
