// The game boot on content: broken resource files stop it with every file's error listed, and
// the hedgerow program runs a stage headless and lists the stage's objects in its state dump.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "platform/scratch_folder.h"

namespace {

// Writes three broken files and a sound one into a scratch folder and boots a world on them. One
// boot must report all three rather than stop at the first, leave the sound one out, and build no
// objects.
TEST(ContentBoot, BrokenFilesStopTheGameWithEveryErrorListed) {
  ScratchFolder root;
  std::filesystem::create_directories(root.path("scenes"));
  std::filesystem::create_directories(root.path("prefabs"));
  // The unknown field "sizee" sits in a child object, so the error has to give the path from the
  // root, "00_STAGE_MANAGERS/Inner", and not just a name.
  root.write("scenes/Stage1.scene.json",
             R"({"objects": [{"name": "00_STAGE_MANAGERS", "children": [{"name": "Inner", "components": [)"
             R"({"type": "TriggerVolume", "sizee": [1, 1, 1]}]}]}]})");
  root.write("prefabs/Gun.json", R"({"components": [{"type": "NoSuchBehaviour"}]})");
  root.write("prefabs/Fine.json", R"({"tag": "PlayerGun"})");
  std::string deep;  // 20000 objects deep: refused while it is parsed, never walked
  // Each level opens an object and a list, and the second loop closes them all, so the text is
  // well-formed JSON. What gets it refused is its depth, not its syntax.
  for (int level = 0; level < 20000; ++level) deep += R"({"name": "C", "children": [)";
  for (int level = 0; level < 20000; ++level) deep += "]}";
  root.write("prefabs/Deep.json", deep);

  engine::World world;
  engine::WorldScope scope(world);
  engine::add_standard_systems(world);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  // Rooted at the scratch folder, so the files named in the errors below are the ones written
  // above. The component list is what a type such as "NoSuchBehaviour" is looked up in.
  world.add_system(std::make_unique<engine::ResourceStore>(root.path(), world, game::game_components()));
  std::string error;
  EXPECT_FALSE(game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error));
  // Stage1, Gun and Deep make three. The checks are EXPECT rather than ASSERT, so a failure still
  // reaches the resets at the end.
  EXPECT_NE(error.find("3 broken resource files"), std::string::npos) << error;
  // Each broken file with its object path and field, one a line.
  EXPECT_NE(error.find("Stage1.scene.json: object \"00_STAGE_MANAGERS/Inner\""), std::string::npos) << error;
  EXPECT_NE(error.find("sizee"), std::string::npos) << error;
  EXPECT_NE(error.find("Gun.json"), std::string::npos) << error;
  EXPECT_NE(error.find("NoSuchBehaviour"), std::string::npos) << error;
  EXPECT_NE(error.find("prefabs/Deep.json: nests deeper than"), std::string::npos) << error;
  EXPECT_EQ(error.find("Fine.json"), std::string::npos) << error;
  EXPECT_EQ(world.live_object_count(), 0u) << "no scene is built";
  // The services and the static state belong to the process, not to this world, and would
  // otherwise carry over into the next test.
  engine::PlatformServices::reset();
  engine::StaticState::reset_all();
}

// The first option is the scene to start with. A number outside the list must come back as false
// with a message that names it.
TEST(ContentBoot, AStartSceneOutsideTheListIsRefused) {
  engine::World world;
  engine::WorldScope scope(world);
  std::string error;
  EXPECT_FALSE(game::boot_game(world, {7, "", HEDGEROW_SOURCE_RESOURCES}, error));
  EXPECT_NE(error.find("no scene 7"), std::string::npos) << error;
}

// Runs the built program as a separate process and judges it by its exit code and the JSON it
// dumps. Its data, dump and output all go to a scratch folder.
TEST(ContentBoot, TheProgramRunsAStageHeadlessAndDumpsItsObjects) {
  ScratchFolder folder;
  const std::string dump = folder.path("state.json");
  // The path macro is a string literal, joined with its neighbours at compile time. timeout ends a
  // hanging program after 120 s with a non-zero status, so a hang fails the test instead of
  // blocking it. Both output streams go to out.txt, which is printed if the exit code is wrong.
  const std::string command = "timeout 120 " HEDGEROW_TEST_BINARY_DIR
                              "/app/hedgerow --headless --scene 1 --seconds 1 "
                              "--data-dir " +
                              folder.path() + " --dump-state " + dump + " > " + folder.path("out.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  // The exit code has a meaning only after a normal exit, so this is checked first. Both are
  // ASSERT because there may be no dump to read otherwise.
  ASSERT_TRUE(WIFEXITED(status)) << command;
  ASSERT_EQ(WEXITSTATUS(status), 0) << folder.read("out.txt");

  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // line reports together with the text itself.
  const nlohmann::json state = nlohmann::json::parse(folder.read("state.json"), nullptr, false);
  ASSERT_FALSE(state.is_discarded()) << folder.read("state.json");
  EXPECT_EQ(state["scene"], 1);
  EXPECT_EQ(state["scene_name"], "STAGE 1");
  // One second at 60 frames a second.
  EXPECT_EQ(state["frame"], 60);
  const nlohmann::json& objects = state["objects"];
  for (const char* tag : {"StageCanvas", "StageTriggerFront", "StageTriggerBack", "EnemiesAndObstaclesHolder",
                          "ShotsHolder", "RewardsHolder", "Player01Holder"}) {
    // The dump maps each tag to the number of objects that carry it. A tag that is absent reads as
    // 0, so it fails as a wrong count.
    EXPECT_EQ(objects.value(tag, 0), 1) << tag << " in " << objects.dump();
  }
  EXPECT_EQ(objects.value("StageLimits", 0), 2) << objects.dump();
  EXPECT_GT(objects.value("Untagged", 0), 100) << "the managers, camera, HUD, speakers and scenery";
  const nlohmann::json& statics = state["statics"];
  EXPECT_EQ(statics.value("UI_Manager.StageCanvas", ""), "StageCanvas");
  EXPECT_EQ(statics.value("ScreenController_Manager.PAD", ""), "PAD");
  EXPECT_EQ(statics.value("Advertisements_Manager.Placement", ""), "stageclearvideo");
  // The value differs from run to run or does not matter here, so just its presence is checked; a
  // missing entry and an empty one both fail.
  EXPECT_NE(statics.value("RS_Manager._instance", ""), "") << "the registry lives";
  EXPECT_NE(statics.value("Tarvo_GameManager.GameCanvas", ""), "") << "the game canvas is found";
}

}  // namespace

namespace {

// The first tutorial panel of stage 1 stops the stage when the soldier is placed; its OK button,
// clicked by name through the scripted input, fades it out and the stage runs on.
TEST(ContentBoot, TheMovementTutorialsOkButtonResumesStageOne) {
  ScratchFolder folder;
  // The click comes at 6.0 of an 8 second run, which leaves 2 seconds for the panel to fade and
  // the stage to move on before the state is dumped.
  folder.write("input.txt", "6.0 click Ok_Button\n");
  const std::string command = "timeout 120 " HEDGEROW_TEST_BINARY_DIR
                              "/app/hedgerow --headless --scene 1 --seconds 8 "
                              "--data-dir " +
                              folder.path() + " --input " + folder.path("input.txt") + " --log " +
                              folder.path("log.txt") + " --dump-state " + folder.path("state.json") + " > " +
                              folder.path("out.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  ASSERT_EQ(WEXITSTATUS(status), 0) << folder.read("out.txt");
  const std::string log = folder.read("log.txt");
  const std::size_t stops = log.find("Stage Stops for tutorial");
  ASSERT_NE(stops, std::string::npos) << log;
  // The search starts at the stop message, so a resume logged before it would not count.
  EXPECT_NE(log.find("Stage resumes after tutorial", stops), std::string::npos) << log;

  const nlohmann::json state = nlohmann::json::parse(folder.read("state.json"), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["objects"].value("Player01", 0), 1) << "the soldier from the \"Player\" template";
  EXPECT_EQ(state["objects"].value("PlayerGun", 0), 1) << "with its rifle";
  // The defaults are chosen to fail: a missing entry reads as false here, and as 0 below, which is
  // not under -8.7.
  EXPECT_TRUE(state["statics"].value("ST_Manager.StageIsRunning", false));
  EXPECT_LT(state["statics"].value("ST_Manager.PlayerFrontPosition", 0.0f), -8.7f) << "the run goes on";
}

}  // namespace
