// Recorded runs replay to the same state: the recordings kept in tests/fixtures/replays (made by
// scripts/record-replays) match on every build, a replay puts back the stored settings its run
// started from without touching the player's own folder, a changed static is named at the first
// check after the change, a replay that differs stops there, and a bad recording is refused
// with its file, line and field.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_program.h"
#include "app/run_replay.h"
#include "engine/input/input.h"
#include "engine/replay/run_recorder.h"
#include "engine/world.h"
#include "game/booted_stage.h"
#include "game/program_run.h"
#include "game/shell/Tarvo_GameManager.h"
#include "platform/scratch_folder.h"

namespace {

// The trailing slash lets a test append a bare file name, such as "fortress.rec".
const std::string kFixtures = HEDGEROW_SOURCE_DIR "/tests/fixtures/replays/";

// No data_dir is set here, so a test that wants to look at the replayed settings must set one on
// the returned options.
app::RunOptions replay_of(const std::string& file) {
  app::RunOptions options;
  options.headless = true;
  options.replay_file = file;
  options.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  return options;
}

struct Outcome {
  int code;
  std::string out, err;
};

// Both streams are captured before the run and taken back after it, so a run's messages can be
// compared as text and stay out of the test's own output. GoogleTest allows one capture per stream
// at a time, so calls must not nest.
Outcome run(const app::RunOptions& options) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = app::run_game(options);
  std::string out = testing::internal::GetCapturedStdout();
  return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(RunReplay, TheRecordedStageAndFortressRunsReplayToTheirHashes) {
  // Both recordings must have the same length, since one expected message serves the two of them.
  for (const char* name : {"arcade-stage-1.rec", "fortress.rec"}) {
    const Outcome outcome = run(replay_of(kFixtures + name));
    EXPECT_EQ(outcome.code, 0) << name << ": " << outcome.err
                               << "\n(after a deliberate change to the game, record them again: "
                                  "scripts/record-replays)";
    // The count is checked as well as the exit code, so a replay that stopped early or skipped
    // checks would not pass. 5400 frames at 60 a second are 90 s; one check each 60 frames gives
    // 90, and one more makes 91.
    EXPECT_NE(outcome.out.find("matches its 91 state checks over 5400 frames"), std::string::npos) << outcome.out;
  }
}

TEST(RunReplay, AReplayRestoresTheSettingsItsRunStartedFromAndLeavesThePlayersFolderAlone) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.path("played"));
  // The keys are out of alphabetical order and spaced here, while the recording is expected to
  // hold them sorted and compact, so the line looked for below cannot be a plain copy of this
  // file.
  scratch.write("played/settings.json", "{\"FortressRecord\": 12, \"ArcadeStageComplete1\": 1}\n");
  app::RunOptions record;
  record.headless = true;
  record.seconds = 2.0;
  record.data_dir = scratch.path("played");
  record.asset_dir = HEDGEROW_SOURCE_DIR "/assets";
  record.record_file = scratch.path("main-screen.rec");
  ASSERT_EQ(app::run_game(record), 0);
  EXPECT_NE(scratch.read("main-screen.rec").find("settings {\"ArcadeStageComplete1\":1,\"FortressRecord\":12}"),
            std::string::npos)
      << scratch.read("main-screen.rec");

  // The "replayed" folder starts without a settings file, so a FortressRecord of 12 found there
  // after the run can only have come from the recording.
  app::RunOptions into_folder = replay_of(scratch.path("main-screen.rec"));
  into_folder.data_dir = scratch.path("replayed");
  const Outcome restored = run(into_folder);
  EXPECT_EQ(restored.code, 0) << restored.err;
  EXPECT_NE(scratch.read("replayed/settings.json").find("\"FortressRecord\": 12"), std::string::npos);

  // Without --data-dir the replay plays in a scratch folder of its own, never the player's.
  setenv("XDG_DATA_HOME", scratch.path("home").c_str(), 1);
  const Outcome scratch_run = run(replay_of(scratch.path("main-screen.rec")));
  EXPECT_EQ(scratch_run.code, 0) << scratch_run.err;
  // Nothing in the test creates this folder, so its mere existence would show that the replay had
  // written to the player's place.
  EXPECT_FALSE(std::filesystem::exists(scratch.path("home")));
  // The environment belongs to the whole process; left set, the variable would send later tests to
  // this scratch folder.
  unsetenv("XDG_DATA_HOME");
}

// Moves the arcade coins on at one frame, as a fault in the game would.
class CoinsChangedAt : public engine::WorldSystem {
 public:
  explicit CoinsChangedAt(std::uint64_t frame) : frame_(frame) {}
  // The comparison is for equality, so the coins move once, at the end of that frame, and the
  // difference then stays until a state check meets it.
  void frame_end(engine::World& world) override {
    if (world.time().frame == frame_) game::Tarvo_GameManager::ArcadeCoins += 5;
  }

 private:
  std::uint64_t frame_;
};

TEST(RunReplay, AChangedStaticIsNamedAtTheFirstCheckAfterTheChange) {
  std::string text;
  {
    // The inner block destroys this stage before the replays boot theirs, as the game's statics
    // are shared by all stages in the process. The last scripted event is at 8 s, within the 600
    // frames (10 s) run below.
    game::testing::BootedStage stage(1, "6 click Ok_Button\n6.5 down 0.5 0.15\n8 move 0.7 0.15\n");
    engine::Input& input = *stage.world.system<engine::Input>();
    // The recorder hands its lines to the callback, which gathers them in text; text is declared
    // outside the block so that it outlives the recorder.
    auto recorder = std::make_unique<engine::RunRecorder>(stage.world, input, engine::RecordingStart{1, 60.0, 1, {}},
                                                          [&text](const std::string& lines) { text += lines; });
    // The reference is taken before the pointer is moved into the world, because finish() must
    // still be called on the recorder once the world owns it.
    engine::RunRecorder& recording = *recorder;
    stage.world.add_system(std::move(recorder));
    stage.runner->run_frames(600);
    recording.finish();
  }
  engine::RecordingError error;
  const auto recording = engine::parse_run_recording(text, app::kLastScene, error);
  ASSERT_TRUE(recording) << error.line << ": " << error.message;

  // Each call boots a fresh stage with an empty input script, so the recording is the only source
  // of input. A change_at of 0 means that no change is made.
  const auto replay = [&recording](std::uint64_t change_at, std::string& problems) {
    game::testing::BootedStage stage(1, "");
    if (change_at > 0) stage.world.add_system(std::make_unique<CoinsChangedAt>(change_at));
    std::ostringstream out, errors;
    const int code =
        app::replay_recording(stage.world, *stage.world.system<engine::Input>(), *recording, "run.rec", out, errors);
    problems = errors.str();
    return code;
  };
  std::string problems;
  // The unchanged replay has to match first; otherwise the difference found below could not be put
  // down to the coins.
  EXPECT_EQ(replay(0, problems), 0) << problems;
  // Frame 250 lies between two checks, so the change goes unseen until the one at frame 300, and
  // 300 / 60 gives the 5.000 s in the message.
  EXPECT_EQ(replay(250, problems), 1);
  EXPECT_EQ(problems,
            "hedgerow: the replay of run.rec differs at frame 300 (5.000 s), first in static "
            "Tarvo_GameManager.ArcadeCoins\n");
}

TEST(RunReplay, AReplayThatDiffersStopsAtTheCheckAndDumpsTheStateThere) {
  ScratchFolder scratch;
  std::istringstream recorded(game::testing::read_file(kFixtures + "fortress.rec"));
  std::string without_input;
  for (std::string line; std::getline(recorded, line);) {
    // Only the input events are dropped. The header and the state checks stay, so the file still
    // parses but its checks expect a game that was played. The spaces around each word keep it
    // from matching inside a longer one.
    const bool event = line.find(" down ") != std::string::npos || line.find(" move ") != std::string::npos ||
                       line.find(" click ") != std::string::npos;
    if (!event) without_input += line + "\n";
  }
  scratch.write("untouched.rec", without_input);
  app::RunOptions options = replay_of(scratch.path("untouched.rec"));
  options.dump_state_file = scratch.path("state.json");
  const Outcome outcome = run(options);
  EXPECT_EQ(outcome.code, 1) << outcome.out;
  const std::string says = "differs at frame ";
  const std::size_t at = outcome.err.find(says);
  ASSERT_NE(at, std::string::npos) << outcome.err;
  // stoi stops at the first character that is no digit, so "300 (5.000 s)" would give 300.
  const int frame = std::stoi(outcome.err.substr(at + says.size()));
  EXPECT_GT(frame, 0);
  // Equal frames show that the state was dumped at the failed check and not after further frames.
  EXPECT_EQ(nlohmann::json::parse(scratch.read("state.json"))["frame"], frame);
}

TEST(RunReplay, ABadRecordingIsRefusedWithItsFileLineAndField) {
  ScratchFolder scratch;
  std::string recorded = game::testing::read_file(kFixtures + "fortress.rec");
  // 8 is the length of the text replaced, both line breaks included; they tie the match to a whole
  // line. If the fixture had no such line, replace would throw on the npos position.
  recorded.replace(recorded.find("\nfps 60\n"), 8, "\nfps sixty\n");
  scratch.write("bad-fps.rec", recorded);
  scratch.write("cut.rec", std::string("hedgerow-recording 1\nseed 1\n\0", 29));
  struct Case {
    std::string file, says;
  };
  // The first two cases fail in parsing and so carry a line number and a field; the last two, a
  // file never written and the scratch folder itself, fail before there is any line to name.
  const Case cases[] = {
      {scratch.path("bad-fps.rec"), scratch.path("bad-fps.rec") + ":3: fps: expected a decimal from 1 to 1000"},
      {scratch.path("cut.rec"), scratch.path("cut.rec") + ":3: \\x00: unknown header field"},
      {scratch.path("none.rec"), "cannot read the recording " + scratch.path("none.rec")},
      {scratch.path(""), "the recording " + scratch.path("") + " is a folder"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(replay_of(c.file));
    // Code 2 sets a refused recording apart from a replay that ran and differed, which gives 1.
    EXPECT_EQ(outcome.code, 2) << c.file;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // lets more text follow.
    EXPECT_EQ(outcome.err.rfind("hedgerow: " + c.says, 0), 0u) << outcome.err;
  }
}

}  // namespace
