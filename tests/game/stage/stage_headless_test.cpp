// The first stage as the program runs it headless, on the real scenes and templates:
//   hedgerow --headless --scene 1 --seconds 8 --input F --log FILE --dump-state FILE
// with F holding "6.0 click Ok_Button". The stage's load lines come first; the soldier is placed
// at 5 s and the movement tutorial stops the stage; the OK press and the panel's quarter-second
// fade resume it; then the camera and the front position run at 9 units per second.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_program.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/stage/ST_Manager.h"
#include "platform/common/fixed_step_runner.h"
#include "tests/game/booted_stage.h"

namespace {

namespace fs = std::filesystem;
using game::ST_Manager;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kArcadeEntryX = -8.7f;

struct LogLine {
  double time;
  std::string message;
};

fs::path temp_dir(const std::string& name) {
  const fs::path dir = fs::path(HEDGEROW_TEST_BINARY_DIR) / "stage_headless" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<LogLine> read_log(const fs::path& file) {
  std::vector<LogLine> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    lines.push_back({std::stod(line.substr(0, tab)), line.substr(tab + 1)});
  }
  return lines;
}

const LogLine* find_line(const std::vector<LogLine>& lines, const std::string& message) {
  for (const LogLine& line : lines) {
    if (line.message == message) return &line;
  }
  return nullptr;
}

// The program itself, run from its command line.
struct ProgramRun {
  std::vector<LogLine> log;
  nlohmann::json statics;
};

ProgramRun run_program(double seconds) {
  // One folder per test and run: ctest runs the tests of this file side by side.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path dir = temp_dir(test + "_" + std::to_string(static_cast<int>(seconds * 1000)));
  std::ofstream(dir / "input.txt") << "6.0 click Ok_Button\n";
  app::RunOptions options;
  options.headless = true;
  options.scene = 1;
  options.seconds = seconds;
  options.input_file = (dir / "input.txt").string();
  options.log_file = (dir / "run.log").string();
  options.dump_state_file = (dir / "dump.json").string();
  options.data_dir = (dir / "data").string();
  options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  EXPECT_EQ(app::run_game(options), 0);
  ProgramRun run;
  run.log = read_log(dir / "run.log");
  std::ifstream dump(options.dump_state_file);
  run.statics = nlohmann::json::parse(dump)["statics"];
  return run;
}

TEST(StageHeadlessRun, TheFirstStageStopsForTheMovementTutorialAndRunsOnAfterTheOkPress) {
  const ProgramRun run = run_program(8.0);
  ASSERT_GE(run.log.size(), 4u);
  EXPECT_NE(find_line(run.log, "STAGE 1is been loaded"), nullptr);
  const LogLine* index = find_line(run.log, "Index Build is1");
  ASSERT_NE(index, nullptr);
  EXPECT_LT(index->time, 0.05);

  const LogLine* stopped = find_line(run.log, "Stage Stops for tutorial");
  ASSERT_NE(stopped, nullptr);
  EXPECT_NEAR(stopped->time, 5.0, 1e-3) << "the 4 s and 1 s waits of the start-up";
  const LogLine* resumed = find_line(run.log, "Stage resumes after tutorial");
  ASSERT_NE(resumed, nullptr);
  // The press lands in the first frame at or after 6 s; one frame's wait, then 4 opacity a second.
  EXPECT_GE(resumed->time, 6.25);
  EXPECT_LE(resumed->time, 6.25 + 4 * kFrame);

  EXPECT_EQ(run.statics["ST_Manager.StageIsRunning"], true);
  EXPECT_EQ(run.statics["ST_Manager.Player01IsOnStage"], true);
  EXPECT_EQ(run.statics["ST_Manager.CameraIsMoving"], true);
  EXPECT_EQ(run.statics["ST_Manager.Player01"], "Player(Clone)");
  EXPECT_EQ(run.statics["Tarvo_GameManager.Tutorial_movement_isBeenPlayed"], true);
  // The front stood at the entry point until the resume, then ran at 9 units a second from
  // the next frame on (a line's time is the time of the frame that logged it).
  const double front = run.statics["ST_Manager.PlayerFrontPosition"].get<double>();
  // The log gives times to the millisecond: 9 units a second make that 0.0045 units at most.
  EXPECT_NEAR(front, kArcadeEntryX - 9.0 * (8.0 - (resumed->time + kFrame)), 5e-3);
}

TEST(StageHeadlessRun, OneSecondMoreRunsTheFrontNineUnitsFurther) {
  const ProgramRun shorter = run_program(7.0);
  const ProgramRun longer = run_program(8.0);
  EXPECT_NEAR(shorter.statics["ST_Manager.PlayerFrontPosition"].get<double>() -
                  longer.statics["ST_Manager.PlayerFrontPosition"].get<double>(),
              9.0, 1e-3);
}

// The same run in this process, so the camera itself can be watched.
TEST(StageHeadlessRun, TheCameraStandsDuringTheTutorialAndRunsWithTheFrontAfterIt) {
  std::vector<LogLine> log;
  engine::Log::set_sink([&log](double time, std::string_view message) { log.push_back({time, std::string(message)}); });
  {
    game::testing::BootedStage stage(1, "6.0 click Ok_Button\n");
    ASSERT_TRUE(stage.booted);
    engine::World& world = stage.world;
    platform::FixedStepRunner& runner = *stage.runner;

    runner.run_for(5.5);
    const engine::SceneObject* camera = world.find("MAIN_CAMERA");
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(ST_Manager::StageIsRunning);
    const float stopped_x = camera->position().x;
    runner.run_for(0.5);
    EXPECT_EQ(camera->position().x, stopped_x);
    EXPECT_FLOAT_EQ(ST_Manager::PlayerFrontPosition, kArcadeEntryX);

    runner.run_for(1.0);  // resumed at about 6.3 s
    ASSERT_TRUE(ST_Manager::StageIsRunning);
    const float camera_x = camera->position().x;
    const float front = ST_Manager::PlayerFrontPosition;
    runner.run_for(1.0);
    EXPECT_NEAR(camera->position().x, camera_x - 9.0f, 1e-3f);
    EXPECT_NEAR(ST_Manager::PlayerFrontPosition, front - 9.0f, 1e-3f);
    // Since the placement, camera and front have run the same way.
    EXPECT_NEAR(camera->position().x - stopped_x, ST_Manager::PlayerFrontPosition - kArcadeEntryX, 1e-3f);
  }
  engine::Log::set_sink({});
  EXPECT_NE(find_line(log, "Stage resumes after tutorial"), nullptr);
}

}  // namespace
