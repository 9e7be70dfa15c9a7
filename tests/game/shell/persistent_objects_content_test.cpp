// The persistent objects: the game-wide managers they carry, made once by the boot whichever
// scene comes first and kept across every load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

// --- The persistent objects -------------------------------------------------------------------

TEST_F(ContentTest, ThePersistentObjectsCarryTheGameWideManagers) {
  std::shared_ptr<const engine::SceneDescription> persistent = store->scene(game::kPersistentScenePath);
  ASSERT_TRUE(persistent);
  const std::vector<Placed> placed = walk_all(persistent->objects);
  // Looks only at the top-level objects and not at their children, so a manager placed deeper
  // counts as missing. The result points into the description, which the shared pointer above
  // keeps alive.
  auto root_with = [&](const Kind& kind) -> const ObjectNode* {
    for (const ObjectNode& root : persistent->objects) {
      if (has(root, kind)) return &root;
    }
    return nullptr;
  };
  EXPECT_TRUE(root_with(KIND(game::RS_Manager)));
  EXPECT_TRUE(root_with(KIND(game::Analytics_Manager)));
  const ObjectNode* adverts = root_with(KIND(game::Advertisements_Manager));
  // An assertion that stops the test is needed here, since the next line reads through the
  // pointer.
  ASSERT_TRUE(adverts);
  EXPECT_EQ(component_of<game::Advertisements_Manager>(*adverts)->placement, "stageclearvideo");
  const ObjectNode* game_state = root_with(KIND(game::Tarvo_GameManager));
  ASSERT_TRUE(game_state);
  const ObjectNode* canvas = child_of(*game_state, "GameCanvas");
  ASSERT_TRUE(canvas) << "the game canvas lives under the game-state object, so it survives loads";
  const auto* overlay = component_of<engine::Canvas>(*canvas);
  ASSERT_TRUE(overlay);
  EXPECT_GT(overlay->sort_order, 0) << "drawn above the stage canvases";
  // A stage or menu scene that carried one of these managers would make another copy each time it
  // was loaded, so the whole tree of every scene is searched, not just its top level.
  for (int index = 0; index < game::kSceneCount; ++index) {
    std::shared_ptr<const engine::SceneDescription> description = scene(index);
    ASSERT_TRUE(description);
    for (const Placed& p : walk_all(description->objects)) {
      EXPECT_FALSE(has(*p.node, KIND(game::RS_Manager)) || has(*p.node, KIND(game::Tarvo_GameManager)))
          << game::scene_path(index) << ": " << p.path << ": the persistent objects are made once, by the boot";
    }
  }
}

TEST_F(BootedContentTest, ThePersistentObjectsAreMadeOnceWhicheverSceneComesFirst) {
  // Each pass boots a world of its own, starting from a different scene.
  for (int first : {0, 1, 5}) {
    SCOPED_TRACE("first scene " + std::to_string(first));
    engine::World fresh;
    engine::WorldScope fresh_scope(fresh);
    engine::add_standard_systems(fresh);
    std::string error;
    ASSERT_TRUE(game::boot_game(fresh, {first, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    // Walks all the objects in the world, wherever they sit in the hierarchy, and counts those the
    // probe accepts, so a duplicate under another parent is found too.
    auto count_with = [&fresh](auto probe) {
      int count = 0;
      for (engine::SceneObject* object : fresh.all_objects()) count += probe(*object) ? 1 : 0;
      return count;
    };
    auto registries = [&] {
      return count_with([](engine::SceneObject& o) { return o.get<game::RS_Manager>() != nullptr; });
    };
    auto game_states = [&] {
      return count_with([](engine::SceneObject& o) { return o.get<game::Tarvo_GameManager>() != nullptr; });
    };
    EXPECT_EQ(registries(), 1);
    EXPECT_EQ(game_states(), 1);
    ASSERT_TRUE(fresh.resolve(game::Tarvo_GameManager::GameCanvas)) << "the game canvas is found";
    // Scene 0 comes twice, so a return to a scene already visited is covered. When the first scene
    // is also 0, the opening load replaces a scene with itself.
    for (int next : {0, 2, 5, 0}) {
      fresh.load_scene(next);
      // The load is checked only after this frame has run, which gives the requested scene change
      // time to happen.
      fresh.step(1.0f / 60.0f);
      EXPECT_EQ(fresh.active_scene_index(), next);
      EXPECT_EQ(registries(), 1) << "after loading " << next;
      EXPECT_EQ(game_states(), 1) << "after loading " << next;
      // The static holds an id, so resolving it shows that the canvas it named is still alive and
      // not merely that the id is set.
      EXPECT_TRUE(fresh.resolve(game::Tarvo_GameManager::GameCanvas)) << "after loading " << next;
      EXPECT_TRUE(fresh.resolve(game::Advertisements_Manager::_instance)) << "after loading " << next;
    }
    // The statics outlive the world of this pass; clearing them keeps its ids and registry
    // contents from reaching the next boot.
    engine::StaticState::reset_all();
  }
}

TEST_F(BootedContentTest, AWorldIsBootedOnce) {
  boot(1);
  std::string error;
  // The refused call asks for scene 2 while scene 1 is running, so the checks below can tell
  // whether it changed anything.
  EXPECT_FALSE(game::boot_game(world, {2, "", HEDGEROW_SOURCE_RESOURCES}, error));
  EXPECT_EQ(error, "the world is already booted");
  // A frame is run so that a scene change wrongly requested by the refused boot would show up in
  // the index.
  world.step(1.0f / 60.0f);
  EXPECT_EQ(world.active_scene_index(), 1);
  EXPECT_TRUE(world.resolve(game::RS_Manager::_instance)) << "the registry is left as it was";
  EXPECT_FALSE(game::RS_Manager::Tutorial_Dictionary.empty());
}

}  // namespace
