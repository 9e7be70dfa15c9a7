// The hedgerow program in a window: screenshots with and without a display, a timed run with
// scripted input, the one-line answer when there is no display to play on, and its sound.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "platform/desktop/wave_recording.h"
#include "platform/scratch_folder.h"

namespace {

struct Outcome {
  int exit_code = -1;
  std::string output;
};

// Runs the program through the shell with the given environment changes, standard output and
// error together.
Outcome run_hedgerow(const std::string& environment, const std::string& arguments) {
  // Tests run in parallel processes: one output file and one player data folder each, never
  // the player's own.
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("hedgerow_program_test_" + std::to_string(getpid()) + ".txt");
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hedgerow_program_test_data_" + std::to_string(getpid()));
  const std::string command = "env " + environment + " XDG_DATA_HOME=" + data.string() +
                              " timeout 120 " HEDGEROW_TEST_BINARY_DIR "/app/hedgerow " + arguments + " >" +
                              output.string() + " 2>&1";
  const int status = std::system(command.c_str());
  Outcome outcome;
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();
  outcome.output = text.str();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return outcome;
}

constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

TEST(ProgramTest, ScreenshotWritesThePictureOffscreenEvenWithoutADisplay) {
  const ScratchFolder scratch;
  const std::string file = scratch.path("picture.png");
  for (const char* environment : {"SDL_VIDEODRIVER=offscreen", kNoDisplay}) {
    std::filesystem::remove(file);
    const Outcome outcome = run_hedgerow(environment, "--scene 1 --seconds 0.5 --screenshot " + file);
    EXPECT_EQ(outcome.exit_code, 0) << environment << ": " << outcome.output;
    int width = 0, height = 0, channels = 0;
    ASSERT_EQ(stbi_info(file.c_str(), &width, &height, &channels), 1) << environment << ": no PNG written";
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
  }
}

// In a window the game advances in fixed steps as real time passes and stops after exactly
// the steps of --seconds, with an input script replayed on the way.
TEST(ProgramTest, WindowRunsFixedStepsInRealTimeWithAnInputScript) {
  const ScratchFolder scratch;
  const std::string script = scratch.path("run.input");
  const std::string dump = scratch.path("state.json");
  std::ofstream(script) << "0.2 down 0.5 0.5\n0.3 move 0.6 0.5\n0.4 up\n0.5 key Escape\n";
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome =
      run_hedgerow("SDL_VIDEODRIVER=offscreen", "--scene 1 --seconds 1 --input " + script + " --dump-state " + dump);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(outcome.exit_code, 0) << outcome.output;
  EXPECT_GE(seconds, 0.9) << "a second of game time took less than a second";
  std::ifstream file(dump);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"frame\": 60"), std::string::npos) << text.str();
}

TEST(ProgramTest, PlayingWithoutADisplaySaysSoInOneLineAndOffersTheAlternatives) {
  const Outcome outcome = run_hedgerow(kNoDisplay, "--seconds 1");
  EXPECT_NE(outcome.exit_code, 0);
  ASSERT_FALSE(outcome.output.empty());
  EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
  EXPECT_NE(outcome.output.find("no display"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("--headless"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("--screenshot"), std::string::npos) << outcome.output;
}

}  // namespace

namespace {

// RMS of every channel of the wave writer's mix, as fractions of full scale; empty when there is
// no readable recording.
std::vector<double> channel_levels(const std::string& path) {
  const std::optional<WaveRecording> recording = read_wave_recording(path);
  std::vector<double> levels;
  if (!recording) return levels;
  levels.assign(static_cast<std::size_t>(recording->channels), 0.0);
  for (std::size_t frame = 0; frame < recording->frames(); ++frame) {
    for (int channel = 0; channel < recording->channels; ++channel) {
      const double sample = recording->at(frame, channel);
      levels[static_cast<std::size_t>(channel)] += sample * sample;
    }
  }
  const double frames = static_cast<double>(recording->frames());
  for (double& level : levels) level = frames > 0.0 ? std::sqrt(level / frames) : 0.0;
  return levels;
}

// A window run plays the stage's sound through OpenAL Soft: here into its wave writer instead
// of a sound card.
TEST(ProgramTest, WindowRunPlaysTheStageSoundThroughOpenAl) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_program_test_audio_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string wave = (folder / "mix.wav").string();
  std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
  const Outcome outcome = run_hedgerow("SDL_VIDEODRIVER=offscreen ALSOFT_CONF=" + (folder / "alsoft.conf").string(),
                                       "--scene 1 --seconds 1.5 --data-dir " + folder.string());
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find("no sound device"), std::string::npos) << outcome.output;
  const std::vector<double> levels = channel_levels(wave);
  ASSERT_EQ(levels.size(), 2u) << "no stereo mix written to " << wave;
  EXPECT_GT(levels[0], 0.005) << "the stage is silent on the left";
  EXPECT_GT(levels[1], 0.005) << "the stage is silent on the right";
  std::filesystem::remove_all(folder);
}

}  // namespace
