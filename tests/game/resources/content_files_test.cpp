// Every resource file loads without an error, and every scene the game loads has its file.
#include <gtest/gtest.h>

#include "engine/resources/resource_check.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

TEST_F(ContentTest, EveryResourceFileLoadsWithoutAnError) {
  const std::vector<std::string> errors = engine::check_resources(*store);
  for (const std::string& error : errors) ADD_FAILURE() << error;
  EXPECT_TRUE(errors.empty());
}

TEST_F(ContentTest, EverySceneOfTheListHasItsFile) {
  for (int index = 0; index < game::kSceneCount; ++index) {
    SCOPED_TRACE(game::scene_path(index));
    EXPECT_TRUE(scene(index));
  }
  EXPECT_TRUE(store->scene(game::kPersistentScenePath)) << "the persistent objects";
}

}  // namespace
